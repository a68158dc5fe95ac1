local SceneObject, Object = Engine.SceneObject, Engine.Object

local function sprite()
    return Engine.Sprite.Create(Engine.Texture2D.New(2, 2), Engine.Rect.New(0, 0, 2, 2), Vector2(0.5, 0.5), 100)
end

-- A bar whose icons copy a small template with a sprite renderer.
local function bar()
    local template = SceneObject.New("Icon")
    template.transform.localScale = Vector3(0.5, 0.5, 0.5)
    template:AddComponent(Engine.SpriteRenderer).sprite = sprite()
    local buffs = SceneObject.New("Bar"):AddComponent(BuffBar)
    buffs.transform.position = Vector3(3, 1, 0)
    buffs.baseBuffIcon = template
    return buffs, template
end

local function xs(icons)
    local seen = {}
    for i, icon in ipairs(icons) do
        seen[i] = ("%.3f"):format(icon.transform.localPosition.x)
    end
    return table.concat(seen, " ")
end

case("icons are children of the bar with sprites of their own, in a centred row", function()
    local buffs, template = bar()
    local sprites, icons = { sprite(), sprite(), sprite() }, {}
    for i, each in ipairs(sprites) do
        icons[i] = buffs:AddBuffIcon(each)
        equal(icons[i].transform.parent, buffs.transform)
        equal(icons[i]:GetComponent(Engine.SpriteRenderer).sprite, each)
        equal(icons[i].transform.localScale, Vector3(0.5, 0.5, 0.5))
    end
    assert(template:GetComponent(Engine.SpriteRenderer).sprite ~= sprites[1])
    equal(xs(icons), "-0.230 0.000 0.230")

    -- The others close up at once; the icon is gone by the next frame.
    buffs:RemoveBuffIcon(icons[2])
    equal(xs({ icons[1], icons[3] }), "-0.115 0.115")
    waitFrames(1)
    assert(not Object.IsAlive(icons[2]))

    buffs.width, buffs.space = 1, 0.5
    buffs:RefreshBuffPos()
    equal(xs({ icons[1], icons[3] }), "-0.750 0.750")
end)

case("an icon that the script destroys itself is left out of the next layout", function()
    local buffs = bar()
    local first, second = buffs:AddBuffIcon(sprite()), buffs:AddBuffIcon(sprite())
    Object.Destroy(first)
    waitFrames(1)
    local third = buffs:AddBuffIcon(sprite())
    equal(xs({ second, third }), "-0.115 0.115")
    buffs:RemoveBuffIcon(first)
    buffs:RemoveBuffIcon(nil)
    equal(xs({ second, third }), "-0.115 0.115")
end)

case("the bar faces its look target every frame", function()
    local buffs = bar()
    local eye = SceneObject.New("Eye")
    eye.transform.position = Vector3(3, 1, -5)
    buffs.lookTarget = eye.transform
    WaitForNextFrame()
    near(buffs.transform.forward, Vector3(0, 0, -1))
    eye.transform.position = Vector3(8, 1, 0)
    WaitForNextFrame()
    near(buffs.transform.forward, Vector3(1, 0, 0))
    Object.Destroy(eye)
    waitFrames(2)
    near(buffs.transform.forward, Vector3(1, 0, 0))
end)

case("without a template, or with nonsense sizes, the bar adds nothing or lays out numbers", function()
    local buffs = bar()
    buffs.baseBuffIcon = nil
    equal(buffs:AddBuffIcon(sprite()), nil)
    buffs:RefreshBuffPos()
    buffs = bar()
    buffs.width, buffs.space = 0 / 0, 1 / 0
    local icon = buffs:AddBuffIcon(nil)
    equal(icon:GetComponent(Engine.SpriteRenderer).sprite, nil)
    buffs.lookTarget = buffs.transform
    waitFrames(1)
end)
