#include "GamePlay/Battle/RoleController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Base/Object.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace {

/// Where the shadow lies, a little behind the sprite.
constexpr Vector3 shadowOffset{0, 0, 0.05f};
/// The sprite leans back towards the camera.
constexpr float tilt = 45;
constexpr float sectorDegrees = 45;

/// The sector of `angle`; an offset that makes no number gives the first.
int SectorOf(float angle) {
    const float sector = std::trunc((angle + RoleController::angleOffset) / sectorDegrees);
    return std::isfinite(sector) ? static_cast<int>(std::clamp(sector, -1e6f, 1e6f)) : 0;
}

} // namespace

void RoleController::SetGameObject(const Handle<SceneObject>& go) {
    if (!go) {
        return;
    }
    _go = go;
    _transform = &go->GetTransform();
    BindWork(go);
    _roleSprite = go->GetComponentInChildren<SpriteRenderer>();
    _animator = _roleSprite ? _roleSprite->GetComponent<Animator>() : nullptr;
    _spriteTrans = _roleSprite ? &_roleSprite->GetTransform() : nullptr;
    // Another object's shadow would be left behind, and moved about from afar.
    const Handle<MeshRenderer> shadow = go->GetComponentInChildren<MeshRenderer>();
    _shadowTrans = shadow ? &shadow->GetTransform() : nullptr;
}

void RoleController::Update() {
    if (moving) {
        UpdateMove();
    }
}

void RoleController::SetRotation(Quaternion q, bool) {
    _transform->SetRotation(q);
    const Vector3 euler = _transform->GetEulerAngles();
    const Vector3 facing = q * Vector3::Forward();
    const float angle = Vector3::Angle(facing, Vector3::Forward());
    const int sector = SectorOf(angle);
    float rest = angle - sectorDegrees * static_cast<float>(sector);
    if (facing.x < 0) {
        rest = -rest;
    }
    if (_spriteTrans) {
        // In the world the sprite is only tilted and turned by the rest, whatever the heading.
        _spriteTrans->SetLocalEulerAngles({tilt, rest - euler.y, euler.z});
        if (_shadowTrans) {
            _shadowTrans->SetPosition(_spriteTrans->GetPosition() + shadowOffset);
        }
    }
    if (_animator) {
        _animator->SetFloat("orientation", static_cast<float>(sector));
    }
    // The pictures between ahead and behind are drawn for the left; the right mirrors them.
    SetFilpX(sector >= 1 && sector <= 3 && facing.x > 0);
}

void RoleController::SetFilpX(bool filpX) {
    if (!_roleSprite) {
        return;
    }
    if (scaleFlip) {
        Vector3 scale = _spriteTrans->GetLocalScale();
        scale.x = filpX ? -std::abs(scale.x) : std::abs(scale.x);
        _spriteTrans->SetLocalScale(scale);
        _roleSprite->flipX = false;
    } else {
        _roleSprite->flipX = filpX;
    }
}

void RoleController::SetColor(Color color) {
    if (_roleSprite) {
        _roleSprite->color = color;
    }
}

void RoleController::UpdateAnimation() {
    if (_animator) {
        _animator->SetBool("moving", moving);
    }
}

void RoleController::Destroy() {
    EndWork();
    if (_go) {
        Object::Destroy(_go);
    }
    _go = nullptr;
}
