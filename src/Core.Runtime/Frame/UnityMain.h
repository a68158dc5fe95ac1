#pragma once

#include "Core.Runtime/Frame/MonoSingleton.h"

/// The frame driver: runs the lists of `SchedulerService` at the engine's three times, and disposes
/// the singletons when the application quits.
class UnityMain final : public MonoSingleton<UnityMain> {
    DECLARE_TYPE(UnityMain, Component)

public:
    /// Real time since start-up, stamped at the start of each per-frame pass.
    static float GetRealTimeFrame() { return realTimeFrame; }

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;

private:
    void OnCreate() override {}
    void OnDispose() override;

    static inline float realTimeFrame = 0;
};
