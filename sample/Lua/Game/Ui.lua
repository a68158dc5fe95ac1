-- Small builders for the screens: every widget is placed by anchors on its parent, so a layout
-- holds at any screen shape, and every text is shown in the player's language.
local Language = require("Game.Language")
local Palette = require("Game.Palette")
local SceneObject, UI = Engine.SceneObject, Engine.UI
local Ui = {}

-- Every screen's panels share one sprite, kept for as long as the game runs.
local panelSprite

-- A new object under `parent` that fills the part of it between the anchors `min` and `max`,
-- moved in by `inset` units ({left, bottom, right, top}, default none).
function Ui.rect(parent, name, min, max, inset)
    local object = SceneObject.New(name, parent)
    object.layer = 5
    local rect = object:AddComponent(Engine.RectTransform)
    rect:SetAnchors(min, max)
    inset = inset or { 0, 0, 0, 0 }
    rect.offsetMin, rect.offsetMax = Vector2(inset[1], inset[2]), Vector2(-inset[3], -inset[4])
    return rect
end

-- A rounded panel in `color`.
function Ui.panel(parent, name, min, max, inset, color)
    local rect = Ui.rect(parent, name, min, max, inset)
    local image = rect.gameObject:AddComponent(UI.Image)
    panelSprite = panelSprite or ResourceHelper.GetInstance():LoadSprite("Assets/Art/UI/panel.png")
    image.sprite, image.type, image.color = panelSprite, UI.ImageType.Sliced, color or Palette.panel
    return image
end

-- A label of `text`, in English; it shows in the player's language.
function Ui.label(parent, text, size, color, alignment, min, max, inset)
    local rect = Ui.rect(parent, "Label", min or Vector2.zero, max or Vector2.one, inset)
    local label = rect.gameObject:AddComponent(UI.Text)
    Language.Show(label, text)
    label.fontSize, label.color = size, color or Palette.text
    label.alignment = alignment or Engine.TextAnchor.MiddleLeft
    label.overflow, label.raycastTarget = Engine.TextOverflow.Ellipsis, false
    return label
end

-- A button with a centred caption, that sounds "ui_click" when pressed. It is named after its
-- caption in English.
function Ui.button(parent, caption, onClick, min, max, inset, color)
    local face = Ui.panel(parent, caption, min, max, inset, color or Palette.raised)
    local button = face.gameObject:AddComponent(ButtonEx)
    button.targetGraphic, button.clickSound = face, "ui_click"
    local label = Ui.label(face.transform, caption, 22, Palette.text, Engine.TextAnchor.MiddleCenter)
    button:AddClickEvent(onClick)
    return button, label
end

return Ui
