/*
 * Stores the local pose of each transform and works out its world matrix and rotation only when
 * they are read. A changed value or parent marks the subtree as stale, and `UpdateWorld` later
 * refreshes a transform after its parents. The links between transforms follow the tree of scene
 * objects: a change of parent goes to `SceneObject`, which calls back into `LinkUnder`, `Unlink`
 * and `FollowNewParent`. Outside builds with the address sanitizer, transforms live in reused
 * cells aligned to cache lines.
 */
#include "Engine/Scene/Transform.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Base/Immortal.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <mutex>
#include <new>

inline namespace Engine {

namespace {

/// Free cells of each size, in cache lines, and the run that new cells are cut from.
class TransformCells {
public:
    static constexpr std::size_t line = 64;
    static constexpr std::size_t cellsPerRun = 64;

    void* Take(std::size_t size) {
        const std::lock_guard lock(mutex);
        Kind& kind = KindOf(size);
        if (Cell* const cell = kind.free) {
            kind.free = cell->next;
            return cell;
        }
        // A size of 200 takes cells of 256 bytes, so a run is 16384 bytes. After its last cell
        // `run` points past the end, and this test replaces it before it is used again.
        if (kind.left == 0) {
            // Never returned: a cell is reused by the next transform of its size.
            kind.run = static_cast<std::byte*>(
                ::operator new(Round(size) * cellsPerRun, std::align_val_t{line}));
            kind.left = cellsPerRun;
        }
        --kind.left;
        return std::exchange(kind.run, kind.run + Round(size));
    }

    void Give(void* cell, std::size_t size) {
        const std::lock_guard lock(mutex);
        Kind& kind = KindOf(size);
        // The link is written into the freed cell itself, so the list takes no memory of its own.
        // The size must be the one given to `Take`, or the cell would land among those of another
        // size.
        kind.free = new (cell) Cell{kind.free};
    }

private:
    struct Cell {
        Cell* next;
    };
    struct Kind {
        Cell* free = nullptr;
        std::byte* run = nullptr;
        std::size_t left = 0;
    };

    // Rounds up to whole lines: 1 and 64 give 64, 65 gives 128.
    static std::size_t Round(std::size_t size) { return (size + line - 1) / line * line; }

    Kind& KindOf(std::size_t size) {
        const std::size_t lines = Round(size) / line;
        if (kinds.size() < lines) {
            kinds.resize(lines);
        }
        // A size of 130 takes 3 lines and so uses `kinds[2]`. The size is that of a class, hence
        // never zero.
        return kinds[lines - 1];
    }

    std::mutex mutex;
    /// By size in lines; a deque, so that a kind stays where it is as others are added.
    std::deque<Kind> kinds;
};

// An axis with a zero divisor gives 0, so a flat scale puts no infinity or NaN from a division by
// zero into a pose.
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

void* Transform::operator new(std::size_t size, std::align_val_t alignment) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer watches each transform's memory only when the heap hands it out.
    return ::operator new(size, alignment);
#else
    (void)alignment;
    return Immortal<TransformCells>().Take(size);
#endif
}

void Transform::operator delete(void* cell, std::size_t size, std::align_val_t alignment) {
#ifdef __SANITIZE_ADDRESS__
    ::operator delete(cell, size, alignment);
#else
    (void)alignment;
    Immortal<TransformCells>().Give(cell, size);
#endif
}

DEFINE_TYPE(Transform) {
    table.Field<&Transform::localPosition>("position")
        .Field<&Transform::localRotation>("rotation")
        .Field<&Transform::localScale>("scale");
}

void Transform::StoreLocalPosition(Vector3 position) {
    // An equal value marks nothing, so the version stays the same and the subtree need not be
    // computed again.
    if (!position.Equals(localPosition)) {
        localPosition = position;
        MarkMoved();
    }
}

void Transform::SetLocalRotation(Quaternion rotation) noexcept {
    if (const Quaternion unit = rotation.Normalized(); !unit.Equals(localRotation)) {
        localRotation = unit;
        MarkMoved();
    }
}

void Transform::SetLocalScale(Vector3 scale) noexcept {
    if (!scale.Equals(localScale)) {
        localScale = scale;
        MarkMoved();
    }
}

void Transform::SetPosition(Vector3 position) noexcept {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    UpdateWorld();
    return worldRotation;
}

void Transform::SetRotation(Quaternion rotation) noexcept {
    // The world rotation is the parent's times the local one, so the local one is the parent's
    // inverse times the wanted one.
    SetLocalRotation(parent ? parent->GetRotation().Inverse() * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const {
    const Matrix4x4& matrix = GetLocalToWorldMatrix();
    Vector3 scale;
    for (int axis = 0; axis < 3; ++axis) {
        // Turns each matrix column back into the transform's own axes and keeps the part along
        // that axis. Any skew from turned, unevenly scaled parents is left out.
        scale[axis] = InverseTransformDirection(matrix.GetColumn(axis).XYZ())[axis];
    }
    return scale;
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    // A target at the transform's own position gives no direction, and the rotation stays as it
    // is.
    if (const Vector3 direction = (target - GetPosition()).Normalized(); direction != Vector3{}) {
        SetRotation(Quaternion::LookRotation(direction, up));
    }
}

const Matrix4x4& Transform::GetLocalToWorldMatrix() const {
    UpdateWorld();
    return localToWorld;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return GetLocalToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Level by level, because a flat parent has no inverse matrix.
    if (parent) {
        point = parent->InverseTransformPoint(point);
    }
    // Undoes position, rotation and scale in that order. With position 1, scale 2 and no rotation,
    // 5 becomes (5 - 1) / 2 = 2. On an axis with scale 0 the result is 0.
    return DivideOrZero(localRotation.Inverse() * (point - localPosition), localScale);
}

void Transform::PrefetchPose(const Transform* cell) noexcept {
    __builtin_prefetch(&cell->stale);
    __builtin_prefetch(&cell->localToWorld);
    __builtin_prefetch(&cell->localRotation);
}

void Transform::PrefetchFirstChild() const noexcept {
    if (firstChild) {
        __builtin_prefetch(&firstChild->stale);
    }
}

std::uint32_t Transform::GetVersion() const {
    // The version moves when the world pose is computed, not when a value is set, so several
    // changes between two reads count as one.
    UpdateWorld();
    return version;
}

void Transform::SetParent(const Handle<Transform>& newParent, bool keepWorldPose) {
    GetSceneObject().SetParent(newParent ? &newParent->GetSceneObject() : nullptr, keepWorldPose);
}

Transform& Transform::GetRoot() {
    return parent ? parent->GetRoot() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

int Transform::GetChildCount() const {
    return static_cast<int>(GetSceneObject().GetChildren().size());
}

Transform& Transform::GetChild(int index) const {
    const auto children = GetSceneObject().GetChildren();
    return children[CheckIndex(index, children.size())]->GetTransform();
}

Handle<Transform> Transform::Find(std::string_view path) const {
    if (path.empty()) {
        return GetTransform();
    }
    const std::string_view name = path.substr(0, path.find('/'));
    // For "a/b" the rest is "b". For "a" the start is cut from 2 to 1, which gives an empty rest,
    // and that ends the search at the matching child. Inactive children are found too.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (const SceneObject* child : GetSceneObject().GetChildren()) {
        if (child->GetName() == name) {
            if (const Handle<Transform> found = child->GetTransform().Find(rest)) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const SceneObject& object = GetSceneObject();
    const auto& siblings = object.GetSiblings();
    return static_cast<int>(std::ranges::find(siblings, &object) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    GetSceneObject().SetSiblingIndex(index);
}

void Transform::FollowNewParent(const WorldPose* keptPose) {
    MarkMoved();
    OnParentChanged();
    if (keptPose) {
        SetPosition(keptPose->position);
        SetRotation(keptPose->rotation);
        // With a local scale of one, `GetLossyScale` tells what the parents contribute, and
        // dividing by it gives the local scale: a kept 6 under parents of 2 becomes 3. The
        // rotation has to be set before, since the measured scale depends on it.
        SetLocalScale(Vector3::One());
        SetLocalScale(DivideOrZero(keptPose->scale, GetLossyScale()));
    }
}

void Transform::TakeOver(Transform& old) {
    // Read first, because `Unlink` clears it.
    Transform* const oldParent = old.parent;
    old.Unlink();
    LinkUnder(oldParent);
    while (Transform* const child = old.firstChild) {
        // Moves `old.firstChild` on to the next child, which is what ends the loop.
        child->Unlink();
        child->LinkUnder(this);
    }
    localRotation = old.localRotation;
    localScale = old.localScale;
    // Carried on, so that the count does not start over and repeat numbers that a reader has
    // already seen.
    version = old.version;
    // If the old transform was up to date, its children may be too. This one must then count as up
    // to date as well, or `MarkMoved` would stop here and never reach them.
    stale = old.stale;
    FollowNewParent(nullptr);
    SetLocalPosition(old.localPosition);
}

void Transform::LinkUnder(Transform* newParent) {
    parent = newParent;
    if (newParent) {
        // Goes in at the front, which costs the same for any number of children. These links
        // therefore do not keep the sibling order; the child lists of the scene objects do.
        nextSibling = std::exchange(newParent->firstChild, this);
        if (nextSibling) {
            nextSibling->previousSibling = this;
        }
    }
}

void Transform::Unlink() {
    // Without a previous sibling this is either the first child, and the parent must point past
    // it, or has no parent at all.
    if (previousSibling) {
        previousSibling->nextSibling = nextSibling;
    } else if (parent) {
        parent->firstChild = nextSibling;
    }
    if (nextSibling) {
        nextSibling->previousSibling = previousSibling;
    }
    parent = nextSibling = previousSibling = nullptr;
}

void Transform::MarkMoved() {
    // Everything below a stale transform is stale already, because a child is only refreshed after
    // its parent. So the walk stops at the first stale one, and repeated moves between reads cost
    // one walk.
    if (!std::exchange(stale, true)) {
        for (Transform* child = firstChild; child; child = child->nextSibling) {
            child->MarkMoved();
        }
    }
}

void Transform::UpdateWorld() const {
    if (!stale) {
        return;
    }
    localToWorld = Matrix4x4::TRS(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (parent) {
        // This call also refreshes the parent's `worldRotation`, which the next line reads
        // directly, so the order matters.
        localToWorld = parent->GetLocalToWorldMatrix() * localToWorld;
        worldRotation = parent->worldRotation * localRotation;
    }
    stale = false;
    ++version;
}

} // namespace Engine
