local SceneObject, UI = Engine.SceneObject, Engine.UI
local ColorChanger, SpriteChanger = UIExpand.ColorChanger, UIExpand.SpriteChanger

local looks = "Assets/Looks/"
local resources = useResources {
    [looks .. "small.png"] = Test.Png(4, 4),
    [looks .. "wide.png"] = Test.Png(8, 2),
    [looks .. "Dim.mat"] = "{}",
    [looks .. "Glow.mat"] = "{}",
    [looks .. "Idle.controller"] = [[{"states": [{"name": "Idle"}]}]],
    [looks .. "Wave.controller"] = [[{"states": [{"name": "Wave"}]}]],
    -- A tab: one group over every changer below it, and the two that groups do not drive.
    [looks .. "Tab.prefab"] = [=[{"components": [{"type": "UIChangerGroup", "findType": "FromChildren"}],
      "children": [
        {"name": "Badge", "components": [
          {"type": "RectTransform"}, {"type": "Image"}, {"type": "Animator"},
          {"type": "ColorChanger", "colors": [[1, 0, 0, 1], [0, 0, 1, 1]]},
          {"type": "SpriteChanger", "autoNativeSize": true,
           "sprites": ["Assets/Looks/small.png", "Assets/Looks/wide.png"]},
          {"type": "MaterialChanger", "graphicType": "Image",
           "mats": ["Assets/Looks/Dim.mat", "Assets/Looks/Glow.mat"]},
          {"type": "ScaleChanger", "scales": [[1, 1, 1], [2, 3, 1]]},
          {"type": "AnimatorChanger",
           "animators": ["Assets/Looks/Idle.controller", "Assets/Looks/Wave.controller"]},
          {"type": "RectSizeChanger", "sizes": [[10, 20], [30, 40]]}]},
        {"name": "Flag", "components": [
          {"type": "SpriteRenderer"},
          {"type": "ColorChanger", "graphicType": "SpriteRender", "colors": [[0, 1, 0, 1], [1, 1, 0, 1]]},
          {"type": "TextureChanger", "re": "Flag",
           "texs": ["Assets/Looks/small.png", "Assets/Looks/wide.png"]}]}]}]=],
}

local function newTab()
    local tab = resources:LoadGameObject(looks .. "Tab.prefab")
    local badge, flag = tab.transform:Find("Badge"), tab.transform:Find("Flag")
    return tab:GetComponent(UIExpand.UIChangerGroup), badge, flag
end

local function materialName(material)
    for _, name in ipairs({ "Dim", "Glow" }) do
        if material == resources:LoadMaterial(looks .. name .. ".mat") then return name end
    end
end

local function looksOf(badge, flag)
    local image = badge:GetComponent(UI.Image)
    return table.concat({
        tostring(image.color), image.sprite.rect.width, materialName(image.material),
        tostring(badge.transform.localScale), badge:GetComponent(Engine.Animator).controller.name,
        tostring(flag:GetComponent(Engine.SpriteRenderer).color),
    }, " ")
end

case("one index switches every look of a group, and the same index again changes nothing", function()
    local group, badge, flag = newTab()
    group:ChangeToIndex(1)
    equal(group.index, 1)
    local second = looksOf(badge, flag)
    equal(second, table.concat({ tostring(Color(0, 0, 1, 1)), 8, "Glow", tostring(Vector3(2, 3, 1)), "Wave",
        tostring(Color(1, 1, 0, 1)) }, " "))
    near(badge:GetComponent(Engine.RectTransform).rect.size, Vector2(8, 2))
    group:ChangeToIndex(0)
    equal(looksOf(badge, flag), table.concat({ tostring(Color(1, 0, 0, 1)), 4, "Dim", tostring(Vector3.one),
        "Idle", tostring(Color(0, 1, 0, 1)) }, " "))

    -- Applied already: a tint set by other means stays.
    local image = badge:GetComponent(UI.Image)
    image.color = Color.white
    group:ChangeToIndex(0)
    equal(image.color, Color.white)
    -- Past every list: stored, and nothing shows it.
    group:ChangeToIndex(7)
    equal(group.index, 7)
    equal(image.color, Color.white)
    equal(badge:GetComponent(UIExpand.UIChangerBase):ChangeToIndex(1), nil)
end)

case("sizes and textures apply on every call, and only when called themselves", function()
    local group, badge, flag = newTab()
    local rect, sizes = badge:GetComponent(Engine.RectTransform), badge:GetComponent(UIExpand.RectSizeChanger)
    group:ChangeToIndex(1)
    sizes:ChangeToIndex(1)
    near(rect.rect.size, Vector2(30, 40))
    rect.sizeDelta = Vector2(1, 1)
    sizes:ChangeToIndex(1)
    near(rect.rect.size, Vector2(30, 40))
    sizes:ChangeToIndex(5)
    near(rect.rect.size, Vector2(30, 40))

    local textures, renderer = flag:GetComponent(UIExpand.TextureChanger), flag:GetComponent(Engine.SpriteRenderer)
    equal(textures.shaderProperty, "_MainTex")
    textures:ChangeToIndex(1)
    equal(renderer.material:GetTexture("_MainTex").width, 8)
    textures.shaderProperty = "_Mask"
    textures:ChangeToIndex(0)
    equal(renderer.material:GetTexture("_Mask").width, 4)
    textures.re = nil
    raises("null", textures.ChangeToIndex, textures, 0)
end)

case("a group with its own list drives only those, and fails at an empty entry", function()
    local _, badge, flag = newTab()
    local group = SceneObject.New("Group"):AddComponent(UIExpand.UIChangerGroup)
    equal(group.findType, UIExpand.UIGroupBase.FindType.Custom)
    group.changers = { flag:GetComponent(ColorChanger) }
    group:ChangeToIndex(1)
    equal(flag:GetComponent(Engine.SpriteRenderer).color, Color(1, 1, 0, 1))
    equal(badge:GetComponent(UI.Image).color, Color.white)
    local gone = SceneObject.New("Gone"):AddComponent(ColorChanger)
    Engine.Object.DestroyImmediate(gone.gameObject)
    group.changers = { flag:GetComponent(ColorChanger), gone }
    raises("null", group.ChangeToIndex, group, 0)
end)

case("sprites are swapped and replaced in the list, and a swap forgets the shown index", function()
    local object = SceneObject.New("Icon")
    local image, changer = object:AddComponent(UI.Image), object:AddComponent(SpriteChanger)
    local small, wide = resources:LoadSprite(looks .. "small.png"), resources:LoadSprite(looks .. "wide.png")
    changer.sprites = { small, wide, small }
    equal(changer.graphicType, SpriteChanger.GraphicType.Image)
    changer:ChangeToIndex(0)
    equal(image.sprite, small)
    changer:ExchangeSprite(0, 1)
    changer:ChangeToIndex(0)
    equal(image.sprite, wide)
    changer:ChangeToIndex(2)
    changer:ReplaceSprite(2, wide)
    changer:ReplaceSprite(3, wide)
    equal(image.sprite, small)
    equal(changer.sprites.Length, 3)
    changer:ExchangeSprite(2, 0)
    changer:ChangeToIndex(2)
    equal(image.sprite, wide)
    changer:ChangeSprite_Image(small)
    equal(image.sprite, small)
    raises("out of range", changer.ChangeToIndex, changer, -1)
    raises("out of range", changer.ExchangeSprite, changer, -1, 0)
end)

case("a changer without targets warns once and applies nothing", function()
    local changer = SceneObject.New("Bare"):AddComponent(ColorChanger)
    changer.colors = { Color.red, Color.blue }
    -- Nothing applied yet: -1 is the applied index, so it is ignored.
    changer:ChangeToIndex(-1)
    Test.ExpectWarning("Bare (ColorChanger) miss component")
    changer:ChangeToIndex(1)
    changer:ChangeToIndex(0)
    changer.gameObject:AddComponent(UI.Image)
    changer:ChangeColor_Graphic(Color.green)
    equal(changer.gameObject:GetComponent(UI.Image).color, Color.white)
    Test.ExpectWarning("miss component")
    changer:ChangeColor_SpriteRenderer(Color.green)
end)

case("graphics, components and scene objects gain the tint, activity and find-or-add helpers", function()
    local object = SceneObject.New("Helper")
    local image = object:AddComponent(UI.Image)
    image:SetGray(true)
    equal(image.color, Color(0, 0, 0, 1))
    image:SetGray(false)
    equal(image.color, Color.white)
    image:SetBlack()
    near(image.color, Color(7 / 255, 7 / 255, 7 / 255, 1))
    image:SetBrightness(0)
    near(image.color, Color(7 / 255, 7 / 255, 7 / 255, 1))
    image:SetBrightness(0.5)
    equal(image.color, Color(0.5, 0.5, 0.5, 1))
    image:SetBrightness(2)
    equal(image.color, Color.white)
    image:SetBlack()
    image:SetBright()
    equal(image.color, Color.white)

    equal(object:RequireComponent(UI.Image), image)
    local group = image:RequireComponent(Engine.CanvasGroup)
    equal(object:RequireComponent(Engine.CanvasGroup), group)
    image:SetActiveGO(false)
    equal(object.activeSelf, false)
    object:SetActiveGO(true)
    equal(object.activeSelf, true)
end)
