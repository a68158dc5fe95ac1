local Screens = require("UI.Screens")
local UI = Engine.UI

-- Labels that translate a key, or none.
local labels = "Assets/Labels/"
local project = {}
for _, key in ipairs({ "hello", "one", "", "two" }) do
    project[labels .. "Label" .. key .. ".prefab"] = ([[{"components": [{"type": "RectTransform"},
        {"type": "SdfText", "text": "as made"}, {"type": "LanguageText", "key": "%s"}]}]]):format(key)
end
local resources = useResources(project)

-- A label of that key on a canvas: its translator and its text.
local function labelled(key)
    local object = resources:LoadGameObject(labels .. "Label" .. key .. ".prefab")
    object.transform:SetParent(Screens.canvas().transform, false)
    return object:GetComponent(LanguageText), object:GetComponent(SdfText.Text)
end

case("a label without scripts' translation keeps its text, and one without a key asks for none", function()
    local language, label = labelled("hello")
    Test.ExpectWarning("GetLanguage does not exist")
    Test.ExpectError("can not find GetLanguage function")
    waitFrames()
    equal(label.text, "as made")
    equal(language:GetKey(), "hello")
    -- Without a label there is nothing to translate, and nothing is asked.
    Screens.add(Screens.canvas(), UI.Image, 0, 0, 1, 1).gameObject:AddComponent(LanguageText):ApplayKey("x")
end)

case("labels share one lookup of the translation, which applies a key without storing it", function()
    local asked = {}
    rawset(_G, "GetLanguage", function(key)
        asked[#asked + 1] = key
        return "<" .. key .. ">"
    end)
    local first, firstLabel = labelled("one")
    local _, emptyLabel = labelled("")
    waitFrames()
    equal(firstLabel.text, "<one>")
    equal(emptyLabel.text, "as made")
    equal(table.concat(asked, " "), "one")

    -- Found once, kept for good: a later definition is not seen.
    rawset(_G, "GetLanguage", function() return "later" end)
    local _, secondLabel = labelled("two")
    waitFrames()
    equal(secondLabel.text, "<two>")
    first:ApplayKey("three")
    equal(firstLabel.text, "<three>")
    equal(first:GetKey(), "one")
    equal(table.concat(asked, " "), "one two three")
end)

case("a click on the second link of a distance-field label passes that link's id", function()
    local label = Screens.add(Screens.canvas(), SdfText.Text, 0, 0, 400, 40)
    label.fontSize = 20
    label.text = '<link="first">AAAA</link> <link="second">BBBB</link>'
    local handler = label.gameObject:AddComponent(TextMeshProLinkHandler)
    local clicked = {}
    handler.onHrefClick = function(id) clicked[#clicked + 1] = id end
    waitFrames()
    local event = Engine.EventSystem.PointerEventData.New()
    local before = label.preferredWidth
    label.text = '<link="first">AAAA</link> <link="second">BBBB'
    event.position = Vector2(before - 10, 40 - 10)
    handler:OnPointerClick(event)
    event.position = Vector2(10, 30)
    handler:OnPointerClick(event)
    -- Between the links, and without a callback, nothing.
    event.position = Vector2(before / 2, 30)
    handler:OnPointerClick(event)
    equal(table.concat(clicked, " "), "second first")
    handler.onHrefClick = nil
    event.position = Vector2(10, 30)
    handler:OnPointerClick(event)
    equal(#clicked, 2)
end)
