local Screens = require("UI.Screens")

-- An emoji text of 400 by 60 from the bottom left of a new canvas, written from its top left.
local function emojiText(text)
    local label = Screens.add(Screens.canvas(), EmojiText, 0, 0, 400, 60)
    label.fontSize = 20
    label.text = text or ""
    return label
end

case("the game's own emoji table and atlas answer for the host's", function()
    local table = Engine.BuiltinResources.Load("emoji", Engine.TextAsset)
    assert(table.text:find("[red}", 1, true))
    equal(Engine.BuiltinResources.Load("emoji", Engine.Texture2D).width, 16)
end)

case("raw emoji become their tags, four units before two, and the text stays", function()
    local label = emojiText("a😀")
    equal(label:SetUITextThatHasEmoji("x😀❤👍🏻👍💩"), "x[red}[green}[blue}[plain}💩")
    equal(label.text, "a😀")
    equal(label.emojiText, "a😀")
    label.text = "[red}<a href=1>[nope}</a>[}"
    equal(label.emojiText, "%<a href=1>%</a>[}")
    raises("arguments", label.SetUITextThatHasEmoji, label)
end)

case("a tap on a link's glyph gives its whole value, and a callback can be taken away", function()
    local label = emojiText("<a href=7+x+y+#ff0000>WWWWWW</a> and <a href=home>WWWWWW</a>")
    local values = {}
    label.onHrefClick = EmojiText.VoidOnHrefClick(function(self, value)
        values[#values + 1] = self.name .. ":" .. value
    end, { name = "chat" })
    waitFrames(2)
    -- The first link's glyphs start at the top left.
    Screens.click(20, 48)
    equal(table.concat(values, " "), "chat:7+x+y+#ff0000")
    Screens.click(390, 10)
    equal(#values, 1)
    equal(Test.CountLogged("点击了:7+x+y+#ff0000"), 1)

    -- Without a callback a tap is only logged; scripts may call the handler themselves.
    label.onHrefClick = nil
    equal(label.onHrefClick, nil)
    local event = Engine.EventSystem.PointerEventData.New()
    event.position = Vector2(20, 48)
    label:OnPointerClick(event)
    equal(Test.CountLogged("点击了:7+x+y+#ff0000"), 2)
    equal(#values, 1)
    assert(EmojiText.s_HrefRegex ~= nil)
end)

case("preferred sizes measure the links as written, and alignment follows the width", function()
    local long = "<a href=1>" .. string.rep("ab", 20) .. "</a>"
    local label, plain = emojiText(long), emojiText(long)
    plain.gameObject:GetComponent(Engine.RectTransform).sizeDelta = Vector2(4000, 60)
    near(label.preferredWidth, 400)
    assert(plain.preferredWidth < 4000 and plain.preferredWidth > 100)
    label:SetTextAlignment()
    equal(label.alignment, Engine.TextAnchor.UpperLeft)
    plain:SetTextAlignment()
    equal(plain.alignment, Engine.TextAnchor.UpperRight)
    label:SetVerticesDirty()
    assert(label.preferredHeight > 0)
end)

case("each link line has an underline object, which a later text reuses or puts away", function()
    local label = emojiText("<a href=1+2+3+#ff0000>one</a> <a href=2>two</a>")
    waitFrames(2)
    local first, second = label.transform:Find("underline0"), label.transform:Find("underline1")
    assert(first and second)
    equal(first:GetComponent(Engine.UI.Image).sprite.texture:GetPixel(0, 0), Color(1, 0, 0, 1))
    label.text = "<a href=3>three</a>"
    waitFrames(2)
    assert(first.gameObject.activeSelf and not second.gameObject.activeSelf)
    equal(label.transform.childCount, 2)
end)

case("a text without links shows no underline, whatever it or its original showed", function()
    local linked = "<a href=1>one</a> and <a href=2>two</a>"
    local function shownUnderlines(label)
        local shown = 0
        for i = 0, label.transform.childCount - 1 do
            shown = shown + (label.transform:GetChild(i).gameObject.activeInHierarchy and 1 or 0)
        end
        return shown
    end
    local original = emojiText(linked)
    waitFrames(2)
    equal(shownUnderlines(original), 2)
    -- A recycled row: the copy of a text that shows links, as a list makes from its first row.
    local copy = Engine.Object.Instantiate(original.gameObject, original.transform.parent)
        :GetComponent(EmojiText)
    for _, label in ipairs({ original, copy }) do
        label.text = "chocolate cake"
        waitFrames(2)
        equal(shownUnderlines(label), 0)
    end
    copy.text = "<a href=3>three</a>"
    waitFrames(2)
    equal(shownUnderlines(copy), 1)
    equal(copy.transform.childCount, 2)

    -- The text's underlines go with it, also from an object that lives on.
    local object = copy.gameObject
    Engine.Object.Destroy(copy)
    waitFrames()
    equal(object.transform.childCount, 0)
end)
