#pragma once

#include "GamePlay/Battle/WarningArea.h"

/// A ground warning shaped as a fan: its shader takes half the opening as "_Angle", and its two
/// edges turn to either side of the marker's forward axis. Scripts reach it as a `WarningArea`. A
/// component of the battle's templates; main thread.
class WarningFan final : public WarningArea {
    DECLARE_TYPE(WarningFan, WarningArea)

public:
    // The edges, each optional.
    Handle<Transform> left;
    Handle<Transform> right;
    /// The full opening, in degrees.
    float angle = 0;

    static const PropertyId baseAngleId;

protected:
    void _CreateWarning(Vector3 _pos, float _radius, Vector3 _lookAt, float _angle) override;
};
