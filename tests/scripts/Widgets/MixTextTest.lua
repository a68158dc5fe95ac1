local Screens = require("UI.Screens")
local SceneObject, UI = Engine.SceneObject, Engine.UI

-- A mixed text on an overlay canvas, from (x, y), with its picture graphic on a child that
-- covers it.
local function mixed(x, y, width, height)
    local text = Screens.add(Screens.canvas(), UIExpand.MixText, x, y, width, height)
    local child = SceneObject.New("Pictures", text.transform)
    local pictures = child:AddComponent(UIExpand.SpriteGraphic)
    local rect = child:AddComponent(Engine.RectTransform)
    rect:SetAnchors(Vector2.zero, Vector2.one)
    rect.offsetMin, rect.offsetMax = Vector2.zero, Vector2.zero
    return text, pictures
end

-- How wide a plain text of that size lays `text` out.
local function widthOf(text, fontSize)
    local probe = Screens.add(Screens.canvas(), UI.Text, 0, 0, 1000, 100)
    probe.fontSize, probe.text = fontSize, text
    local width = probe.preferredWidth
    Engine.Object.DestroyImmediate(probe.gameObject)
    return width
end

local function lineHeightOf(fontSize)
    local probe = Screens.add(Screens.canvas(), UI.Text, 0, 0, 1000, 100)
    probe.fontSize, probe.text = fontSize, "A"
    local one = probe.preferredHeight
    probe.text = "A\nA"
    local two = probe.preferredHeight
    Engine.Object.DestroyImmediate(probe.gameObject)
    return two - one
end

case("links show their text and report their target on a click, also on a wrapped line", function()
    local size = 28
    local lineHeight = lineHeightOf(size)
    local wordWidth, spaced = widthOf("AAAA", size), widthOf("AAAA BBBB", size)
    local text = mixed(0, 0, spaced + 20, 2 * lineHeight)
    text.fontSize = size
    text.text = "<a href=first>AAAA</a> <a href=second>BBBB</a>"
    equal(text.text, "<a href=first>AAAA</a> <a href=second>BBBB</a>")
    -- Laid out without the links' markup.
    near(text.preferredWidth, spaced, 1)
    local clicked = {}
    text.onHrefClick:AddListener(function(target) clicked[#clicked + 1] = target end)
    local top = 2 * lineHeight - lineHeight / 2
    Screens.click(spaced - 5, top)
    Screens.click(5, top)
    Screens.click((wordWidth + spaced - wordWidth) / 2 + 1, top - lineHeight)
    equal(table.concat(clicked, " "), "second first")

    -- Too narrow for both words: the link has a box on each line.
    text.rectTransform.offsetMax = Vector2(wordWidth + 5, 2 * lineHeight)
    text.text = "<a href=wrapped>AAAA BBBB</a>"
    clicked = {}
    Screens.click(5, top)
    Screens.click(5, top - lineHeight)
    Screens.click(wordWidth + 3, top - lineHeight)
    equal(table.concat(clicked, " "), "wrapped wrapped")

    -- A target with a space is no link.
    text.text = "<a href=a b>AAAA</a>"
    Screens.click(5, top)
    equal(#clicked, 2)
    -- Only an event can stand for the event.
    raises("", function() text.onHrefClick = nil end)
    local other = mixed(0, 0, 1, 1).onHrefClick
    text.onHrefClick = other
    equal(text.onHrefClick, other)
end)

case("the picture graphic keeps the frame count of the last tag, and a number that does not read raises", function()
    local text, pictures = mixed(0, 0, 300, 40)
    equal(pictures.aniLenght, 1)
    equal(pictures.spSize, Vector2(32, 32))
    pictures.aniLenght = 7
    text.text = "plain"
    equal(pictures.aniLenght, 7)
    text.text = "<quad size=20 width=2 type=img index=3 len=4 />"
    equal(pictures.aniLenght, 4)
    text.text = "<quad size=20 width=2 type=img index=3 len=4 /><quad size=.5 width=1 type=IMAGE index=0 len=9 />"
    equal(pictures.aniLenght, 1)
    for _, bad in ipairs({ "size=30% width=1", "size=1 width=1.5%" }) do
        raises("", function() text.text = "<quad " .. bad .. " type=img index=3 len=5 />" end)
        equal(text.text, "<quad " .. bad .. " type=img index=3 len=5 />")
        equal(pictures.aniLenght, 1)
    end
    raises("", function() text.text = "<quad size=1 width=1 type=img index=1.5 len=5 />" end)
    -- Not a tag at all: no number is read.
    text.text = "<quad size=1 width=1 type=img index=x len=5 />"
    equal(pictures.aniLenght, 1)
end)

case("a still picture after a strip shows its own cell, and the strip plays its row", function()
    Screens.fresh(200, 60)
    local atlas = Engine.Texture2D.New(64, 64)
    local cyan, magenta, yellow = Color(0, 1, 1, 1), Color(1, 0, 1, 1), Color(1, 1, 0, 1)
    for x = 0, 63 do
        for y = 0, 63 do
            -- Cell 1 of a still picture is the top right; a strip of row 0 runs along the bottom.
            local top, right = y >= 32, x >= 32
            atlas:SetPixel(x, y, top and (right and yellow or Color.gray) or (right and magenta or cyan))
        end
    end
    local text, pictures = mixed(10, 10, 180, 40)
    pictures.tex = atlas
    equal(pictures.mainTexture, atlas)
    text.text = "a<quad size=20 width=1 type=anim index=0 len=2 />b<quad size=20 width=1 type=image index=1 len=1 />c"
    -- Squares of 20 units: the still one in its cell's yellow, the strip in the colour of its
    -- frame, left of it.
    local function look()
        WaitForEndOfFrame()
        local shot = Engine.Texture2D.New(200, 60)
        shot:ReadPixels(Engine.Rect.New(0, 0, 200, 60))
        local seen = { yellow = 0, cyan = 0, magenta = 0 }
        for x = 0, 199 do
            for y = 0, 59 do
                local pixel = shot:GetPixel(x, y)
                local high = { r = pixel.r > 0.9, g = pixel.g > 0.9, b = pixel.b > 0.9 }
                local low = { r = pixel.r < 0.1, g = pixel.g < 0.1, b = pixel.b < 0.1 }
                local kind = (high.r and high.g and low.b) and "yellow" or (low.r and high.g and high.b) and "cyan"
                    or (high.r and low.g and high.b) and "magenta"
                if kind then
                    seen[kind] = seen[kind] + 1
                    seen[kind .. "Left"] = math.min(seen[kind .. "Left"] or x, x)
                end
            end
        end
        near(seen.yellow, 400, 40)
        near(seen.cyan + seen.magenta, 400, 40)
        assert((seen.cyanLeft or seen.magentaLeft) < seen.yellowLeft)
        return seen.cyan > seen.magenta and "cyan" or "magenta"
    end
    -- Ten frames a second, and a frame of the test is 0.02 s: looked at between two changes.
    while math.abs(Engine.Time.time * 10 % 1 - 0.5) > 0.2 do
        waitFrames()
    end
    local frame = look()
    waitFrames(5)
    local next = look()
    assert(next ~= frame, frame)
    -- A rebuild of the graphic for its own sake draws the same pictures.
    pictures.color = Color(1, 1, 1, 0.5)
    waitFrames(5)
    equal(look(), frame)
end)

case("hostile texts: unclosed tags, no cells, tags cut off by the rectangle", function()
    local text, pictures = mixed(0, 0, 200, 20)
    text.text = ("<quad size="):rep(100000)
    text.text = ("<a href=x>"):rep(100000)
    text.text = ("<quad size=1 width=1 type=<a href=x>"):rep(30000)
    pictures.spSize = Vector2(0, 0)
    text.text = "<quad size=10 width=1 type=image index=5 len=1 />"
    pictures.spSize = Vector2(-3, 32)
    text.text = "<quad size=10 width=1 type=image index=5 len=1 />"
    waitFrames()
    -- A line below the rectangle is cut off, its tag with it.
    text.overflow = Engine.TextOverflow.Truncate
    text.text = "a\n\n\n\n<quad size=10 width=1 type=image index=0 len=1 /><a href=x>b</a>"
    waitFrames()
    Screens.click(5, 5)
end)
