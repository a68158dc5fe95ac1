local Screens = require("UI.Screens")
local SceneObject, sameColor = Engine.SceneObject, Screens.sameColor
local red, green, black, white = Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 0, 1), Color(1, 1, 1, 1)

local function sprite(pixels, width, height)
    local texture = Engine.Texture2D.New(width, height)
    texture:SetPixels(pixels)
    texture.filterMode = Engine.FilterMode.Point
    return Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, width, height), Vector2(0.5, 0.5), 100)
end

local function group(findType)
    local canvas = Screens.canvas()
    local root = Screens.add(canvas, UIExpand.UIGrayGroup, 0, 0, 200, 200)
    root.findType = findType
    return canvas, root
end

local function screen(width, height)
    WaitForEndOfFrame()
    local picture = Engine.Texture2D.New(width, height)
    picture:ReadPixels(Engine.Rect.New(0, 0, width, height))
    return picture
end

case("a grey group draws its members in greyscale, then as they are", function()
    Screens.fresh(200, 100)
    local _, root = group(UIExpand.UIGroupBase.FindType.FromChildren)
    local image = Screens.add(root, UIExpand.GrayImage, 0, 0, 100, 100)
    image.sprite = sprite({ red, green }, 2, 1)
    image.color = Color(0.2, 0.4, 1, 1)
    local polygon = Screens.add(root, PolygonSprite, 100, 0, 100, 100)
    polygon.sprite = sprite({ red, red, green, green }, 2, 2)

    root:SetGray(true)
    waitFrames(1)
    local picture = screen(200, 100)
    local file = io.open(Test.scratchDirectory .. "/GrayGroup.png", "wb")
    file:write(picture:EncodeToPNG())
    file:close()
    -- The shader's luminance of red and of green.
    sameColor(picture:GetPixel(25, 50), Color(0.299, 0.299, 0.299, 1), 0.02)
    sameColor(picture:GetPixel(75, 50), Color(0.587, 0.587, 0.587, 1), 0.02)
    sameColor(picture:GetPixel(150, 25), Color(0.299, 0.299, 0.299, 1), 0.02)

    root:SetGray(false)
    waitFrames(1)
    picture = screen(200, 100)
    sameColor(picture:GetPixel(25, 50), red, 0.02)
    sameColor(picture:GetPixel(75, 50), green, 0.02)
    sameColor(picture:GetPixel(150, 75), green, 0.02)
    equal(image.color, white)
end)

case("children are found once, inactive ones too; brightness is clamped above black", function()
    local canvas, root = group(UIExpand.UIGroupBase.FindType.FromChildren)
    local image = Screens.add(root, UIExpand.GrayImage, 0, 0, 10, 10)
    local text = Screens.add(image, UIExpand.GrayText, 0, 0, 10, 10)
    local hidden = Screens.add(root, UIExpand.GrayImage, 0, 0, 10, 10)
    hidden.gameObject:SetActive(false)
    local plain = Screens.add(root, Engine.UI.Image, 0, 0, 10, 10)
    root:SetBrightness(0.5)
    for _, member in ipairs({ image, text, hidden }) do
        equal(member.color, Color(0.5, 0.5, 0.5, 1))
    end
    equal(plain.color, white)

    local late = Screens.add(root, UIExpand.GrayImage, 0, 0, 10, 10)
    root:SetBrightness(0)
    equal(image.color, Color(7 / 255, 7 / 255, 7 / 255, 1))
    equal(late.color, white)
    root:SetBrightness(3)
    equal(text.color, white)
    Engine.Object.DestroyImmediate(canvas.gameObject)
end)

case("listed members: grey skips the gone ones, brightness stops at the first", function()
    local canvas, root = group(UIExpand.UIGroupBase.FindType.Custom)
    local first = Screens.add(canvas, UIExpand.GrayImage, 0, 0, 10, 10)
    local gone = Screens.add(canvas, UIExpand.GrayImage, 0, 0, 10, 10)
    local last = Screens.add(canvas, PolygonSprite, 0, 0, 10, 10)
    local text = Screens.add(canvas, UIExpand.GrayText, 0, 0, 10, 10)
    root.images, root.texts = { first, gone, last }, { text }
    Engine.Object.DestroyImmediate(gone.gameObject)
    root:SetGray(true)
    equal(first.color, black)
    equal(last.color, black)
    equal(text.color, black)

    raises("null", root.SetBrightness, root, 0.5)
    equal(first.color, Color(0.5, 0.5, 0.5, 1))
    equal(last.color, black)
    Engine.Object.DestroyImmediate(canvas.gameObject)
end)

case("a polygon sprite draws its outline fitted to the sprite and placed by both pivots", function()
    Screens.fresh(200, 100)
    local canvas = Screens.canvas()
    local polygon = Screens.add(canvas, PolygonSprite, 0, 0, 200, 100)
    local diamond = sprite({ white, white, white, white }, 2, 2)
    diamond:SetOutline({ Vector2(1, 0), Vector2(2, 1), Vector2(1, 2), Vector2(0, 1) }, { 0, 1, 2, 2, 3, 0 })
    polygon.sprite, polygon.preserveAspect = diamond, true
    waitFrames(1)
    local picture = screen(200, 100)
    -- 100 x 100 about the middle, without its corners.
    for _, at in ipairs({ { 100, 50 }, { 55, 50 }, { 145, 50 }, { 100, 95 } }) do
        sameColor(picture:GetPixel(at[1], at[2]), white, 0.02)
    end
    for _, at in ipairs({ { 55, 5 }, { 145, 95 }, { 45, 50 }, { 155, 50 } }) do
        sameColor(picture:GetPixel(at[1], at[2]), black, 0.02)
    end

    -- Pivoted at its left edge, the picture starts there.
    local rect = polygon.rectTransform
    rect.pivot = Vector2(0, 0.5)
    rect.offsetMin, rect.offsetMax = Vector2(0, 0), Vector2(200, 100)
    waitFrames(1)
    picture = screen(200, 100)
    sameColor(picture:GetPixel(5, 50), white, 0.02)
    sameColor(picture:GetPixel(50, 95), white, 0.02)
    sameColor(picture:GetPixel(105, 50), black, 0.02)
    sameColor(picture:GetPixel(5, 5), black, 0.02)

    -- Without a sprite it is a plain rectangle.
    polygon.sprite = nil
    waitFrames(1)
    sameColor(screen(200, 100):GetPixel(5, 5), white, 0.02)
end)
