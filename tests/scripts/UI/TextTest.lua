local Screens = require("UI.Screens")
local UI = Engine.UI

case("a text sizes a fitter, wraps and reports what it shows", function()
    local text = Screens.add(Screens.canvas(), UI.Text, 0, 0, 60, 30)
    text.fontSize, text.text = 20, "一二三<b>四</b>"
    equal(text.font, Engine.Font.default)
    equal(text.lineCount, 1)
    equal(text.visibleCount, 6)

    text.gameObject:AddComponent(UI.SizeFitter).verticalFit = UI.FitMode.PreferredSize
    waitFrames()
    equal(text.rectTransform.rect.height, 48)
    equal(text.visibleCount, 11)

    local copy = Engine.Object.Instantiate(text, text.transform.parent)
    copy.text = ("word "):rep(3)
    waitFrames()
    equal(copy.rectTransform.rect.height, 72)
end)

case("distance-field text finds its links and announces its rebuilds", function()
    local text = Screens.add(Screens.canvas(), SdfText.Text, 0, 0, 200, 30)
    local rebuilt
    text.onRebuilt = function(info) rebuilt = info end
    text.fontSize, text.text = 20, '<link="a">一</link>二<link="b">三</link>'
    waitFrames(2)
    equal(rebuilt.linkCount, 2)
    equal(text.textInfo:GetLinkId(text:FindLinkAt(Vector2(50, 20))), "b")
    equal(text:FindLinkAt(Vector2(30, 20)), -1)
    assert(not pcall(rebuilt.GetLinkId, rebuilt, 2))
    equal(text:GetComponent(UI.Text), nil)
end)

for name, kind in pairs({ plain = UI, ["distance-field"] = SdfText }) do
    case("the " .. name .. " input field hands typing to a script's validator", function()
        local canvas = Screens.canvas()
        canvas.sortingOrder = 1
        local field = Screens.add(canvas, kind.InputField, 300, 0, 200, 30)
        field.textComponent = Screens.add(field, kind.Text, 0, 0, 200, 30)
        field.characterLimit = 3
        field.onValidateInput = function(_, index, unit)
            return unit == ("x"):byte() and 0 or index == 0 and unit - 32 or unit
        end
        local changes = {}
        field.onValueChanged:AddListener(function(text) changes[#changes + 1] = text end)

        Screens.click(350, 15)
        assert(field.isFocused)
        Test.PostText("axb中c")
        waitFrames(2)
        field.text = "Ab中"
        equal(table.concat(changes, "|"), "Ab中")
        equal(field.textComponent.text, "Ab中")
        Engine.Object.Destroy(canvas.gameObject)
        waitFrames()
    end)
end
