/*
 * Starts an unscaled delayed call that the component owns, and shows the first child when it
 * fires; an object without children is left alone.
 */
#include "GamePlay/WorldMap/DelayShow.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"

DEFINE_TYPE(DelayShow) {
    table.Field<&DelayShow::delayTime>("delayTime");
}

void DelayShow::Start() {
    Own(Tweens::DelayedCall(delayTime, {this, &DelayShow::ShowFirstChild}, true));
}

void DelayShow::ShowFirstChild() {
    const auto children = GetSceneObject().GetChildren();
    if (!children.empty()) {
        children.front()->SetActive(true);
    }
}
