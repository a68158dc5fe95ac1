/*
 * Keeps the list of icons and their layout in step: adding or removing an icon changes `buffIcons`
 * and then runs `RefreshBuffPos`, which places the whole row anew. `Update` only turns the bar.
 */
#include "GamePlay/Battle/BuffBar.h"

#include "Engine/Base/FieldTable.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Instantiate.h"

#include <algorithm>

DEFINE_TYPE(BuffBar) {
    table.Field<&BuffBar::lookTarget>("lookTarget")
        .Field<&BuffBar::baseBuffIcon>("baseBuffIcon")
        .Field<&BuffBar::width>("width")
        .Field<&BuffBar::space>("space")
        .Field<&BuffBar::buffIcons>("buffIcons");
}

Handle<SceneObject> BuffBar::AddBuffIcon(const Ref<Sprite>& sp) {
    if (!baseBuffIcon) {
        return nullptr;
    }
    const Handle<SceneObject> icon = Instantiate(baseBuffIcon, {.parent = &GetTransform()});
    if (const Handle<SpriteRenderer> renderer = icon->GetComponent<SpriteRenderer>()) {
        renderer->sprite = sp;
    }
    buffIcons.push_back(icon);
    RefreshBuffPos();
    return icon;
}

void BuffBar::RemoveBuffIcon(const Handle<SceneObject>& go) {
    Object::Destroy(go);
    // Taken out by handle here, so that the layout below closes the gap without relying on the
    // destroyed icon already testing null.
    std::erase(buffIcons, go);
    RefreshBuffPos();
}

void BuffBar::RefreshBuffPos() {
    // Dead handles go first, since the count sets the centring and the loop dereferences each
    // entry.
    std::erase_if(buffIcons, [](const Handle<SceneObject>& icon) { return !icon; });
    const auto n = static_cast<float>(buffIcons.size());
    // Half the distance between the first and the last icon's centre.
    const float a = ((n - 1) * space + n * width - width) / 2;
    // With three icons, width 0.22 and space 0.01, `a` is (0.02 + 0.66 - 0.22) / 2 = 0.23, which
    // puts the centres at -0.23, 0 and 0.23. An empty row skips the loop.
    for (std::size_t i = 0; i < buffIcons.size(); ++i) {
        buffIcons[i]->GetTransform().SetLocalPosition({(width + space) * float(i) - a, 0, 0});
    }
}

void BuffBar::Update() {
    if (lookTarget) {
        GetTransform().LookAt(lookTarget->GetPosition());
    }
}
