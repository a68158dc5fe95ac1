#pragma once

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Scene/Component.h"

inline namespace Engine {

/// Where a scene object is, and its place in the hierarchy. Every scene object has exactly one.
/// The local values are stored; the world values are worked out when they are asked for.
class Transform : public Component {
    DECLARE_TYPE(Transform, Component)

public:
    Vector3 GetLocalPosition() const { return localPosition; }
    virtual void SetLocalPosition(Vector3 position) noexcept { StoreLocalPosition(position); }
    Quaternion GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion rotation) noexcept;
    Vector3 GetLocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) noexcept {
        SetLocalRotation(Quaternion::Euler(angles));
    }
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalScale(Vector3 scale) noexcept;

    Vector3 GetPosition() const { return GetLocalToWorldMatrix().GetPosition(); }
    void SetPosition(Vector3 position) noexcept;
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation) noexcept;
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) noexcept { SetRotation(Quaternion::Euler(angles)); }
    /// The world scale along the object's own axes, signed; a shear is lost.
    Vector3 GetLossyScale() const;

    Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }
    Vector3 GetForward() const { return GetRotation() * Vector3::Forward(); }
    void SetRight(Vector3 to) noexcept {
        SetRotation(Quaternion::FromToRotation(Vector3::Right(), to));
    }
    void SetUp(Vector3 to) noexcept { SetRotation(Quaternion::FromToRotation(Vector3::Up(), to)); }
    void SetForward(Vector3 to) noexcept { SetRotation(Quaternion::LookRotation(to)); }

    /// Leaves the rotation alone when `target` is the object's own position.
    void LookAt(Vector3 target, Vector3 up = Vector3::Up());
    /// Both along the object's own axes.
    void Translate(Vector3 offset) { SetPosition(GetPosition() + TransformDirection(offset)); }
    void Rotate(Vector3 angles) { SetLocalRotation(localRotation * Quaternion::Euler(angles)); }

    const Matrix4x4& GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 point) const;
    /// Along an axis of zero scale the result is 0.
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return GetRotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 v) const { return GetRotation().Inverse() * v; }

    /// Differs from an earlier reading when the world matrix may have changed in between.
    std::uint32_t GetVersion() const;

    Handle<Transform> GetParent() const { return parent; }
    /// The object becomes the last child. Throws for a parent that lies under it.
    void SetParent(const Handle<Transform>& parent, bool keepWorldPose = true);
    Transform& GetRoot();
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int GetChildCount() const;
    Transform& GetChild(int index) const;
    /// By a path of names from here down, through inactive objects too.
    Handle<Transform> Find(std::string_view path) const;

    int GetSiblingIndex() const;
    /// An index out of range means the last place.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    void OnFieldsSet() override { MarkMoved(); }

    /// Asks the processor for the lines that a move and a world update of the transform at
    /// `cell` read, for walks over more transforms than the caches hold. It reads nothing there,
    /// so `cell` may have ended.
    static void PrefetchPose(const Transform* cell) noexcept;
    /// Asks for the line of the first child that a move marks; this reads the transform, so it
    /// must be live and should have been asked for with `PrefetchPose` a while before.
    void PrefetchFirstChild() const noexcept;

    // Transforms come from cells of their own, made in runs and kept for reuse, so that the
    // transforms made one after another lie side by side and each starts a cache line, without
    // the gaps that aligned allocations leave in the general heap. Any thread may free one.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* cell, std::size_t size, std::align_val_t alignment);

protected:
    /// For a transform that works its position out from other values.
    void StoreLocalPosition(Vector3 position);

    /// `GetParent` without the test of a handle, for a walk up the hierarchy.
    Transform* GetParentTransform() const { return parent; }

    /// The object has a new parent, or this transform has taken the place of a plain one. Comes
    /// before any component hears of it, and in templates too.
    virtual void OnParentChanged() {}

private:
    friend class SceneObject;

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    WorldPose GetWorldPose() const { return {GetPosition(), GetRotation(), GetLossyScale()}; }
    void FollowNewParent(const WorldPose* keptPose);
    void TakeOver(Transform& old);
    /// Follow the scene object's place in the tree, which keeps the children's order.
    void LinkUnder(Transform* newParent);
    void Unlink();
    void MarkMoved();
    void UpdateWorld() const;

    // A move and a world update read and write only what follows, in three cache lines of their
    // own: the first is all that a move and the dirty walk touch, and all that a child's part of
    // that walk reads. The children are a list of their own, in no particular order: the dirty
    // walk needs none, and finds them without the scene object's vectors.
    /// When set, it is set in every transform below too.
    alignas(64) mutable bool stale = true;
    mutable std::uint32_t version = 0;
    Transform* parent = nullptr;
    Transform* firstChild = nullptr;
    Transform* nextSibling = nullptr;
    Transform* previousSibling = nullptr;
    Vector3 localPosition;
    Vector3 localScale = Vector3::One();
    mutable Matrix4x4 localToWorld;
    Quaternion localRotation;
    mutable Quaternion worldRotation;
};

} // namespace Engine
