local SceneObject = Engine.SceneObject
local Lod = LodScaleManager

-- The registry is the process's: ids count on from case to case.
local function scaleOf(object)
    return object.transform.localScale.x
end

case("ids count from 0, the last freed is handed out first, and an id is freed once", function()
    local ids = {}
    for i = 0, 7 do
        ids[i] = Lod.New(SceneObject.New("Tree" .. i), 1, 1)
        equal(ids[i], i)
    end
    Lod.Remove(5)
    Lod.Remove(7)
    Lod.Remove(7)
    Lod.Remove(100)
    equal(Lod.New(SceneObject.New(), 1, 1), 7)
    equal(Lod.New(SceneObject.New(), 1, 1), 5)
    equal(Lod.New(SceneObject.New(), 1, 1), 8)
end)

case("the field of view decides below maxFov, whatever the level, and the height above it", function()
    Lod.SetFovRatio(1, 0.01, 0.1)
    Lod.SetLodRatio(1, 2, -0.001, 0.05)
    Lod.SetLodRatio(1, 5, -1, 0)
    local tree = SceneObject.New("Tree")
    Lod.New(tree, 1, 0.5)
    for _, camera in ipairs({
        -- maxFov, lod, y, fov: the value of configuration 1
        { 40, 2, 30, 20, 6 }, -- 0.01 * 20² + 0.1 * 20
        { 40, 6, 30, 39.9, 0.01 * 39.9 * 39.9 + 0.1 * 39.9 },
        { 40, 2, 30, 40, 0.6 }, -- -0.001 * 30² + 0.05 * 30
        { 40, 5, 30, 50, 0 }, -- below zero
        { 40, 1, 30, 40, 0 }, -- a level never set
    }) do
        local maxFov, lod, y, fov, value = unpack(camera)
        Lod.Scale(maxFov, lod, y, fov)
        near(Lod.GetScaleValue(1), value)
        near(tree.transform.localScale, Vector3(value, value, value) * 0.5)
    end
end)

case("ScaleOne, Enable and GetScaleValue keep the value of the last Scale", function()
    Lod.SetFovRatio(2, 0, 1)
    local a, b = SceneObject.New("A"), SceneObject.New("B")
    local idA = Lod.New(a, 2, 1)
    Lod.Scale(40, 2, 30, 20)
    equal(scaleOf(a), 20)

    -- New camera data, and a new curve: neither counts until the next pass.
    Lod.SetFovRatio(2, 0, 2)
    local idB = Lod.New(b, 2, 3)
    equal(scaleOf(b), 60)
    Lod.ScaleOne(idB, 40, 2, 30, 10)
    equal(scaleOf(b), 60)
    equal(Lod.GetScaleValue(2), 20)

    Lod.Disable(idA)
    Lod.Scale(40, 2, 30, 15)
    equal(scaleOf(a), 20)
    equal(scaleOf(b), 90)
    Lod.Enable(idA)
    equal(scaleOf(a), 30)
    Lod.SetDefaultScale(idA, 2)
    equal(scaleOf(a), 30)
    Lod.Scale(40, 2, 30, 15)
    equal(scaleOf(a), 60)
    Lod.Remove(idA)
    Lod.Remove(idB)
end)

case("Enable scales at once only after a detail level above 0 was pushed", function()
    Lod.Scale(40, 0, 30, 20)
    local tree = SceneObject.New("Tree")
    local id = Lod.New(tree, 1, 1)
    equal(scaleOf(tree), 1)
    Lod.Disable(id)
    Lod.ScaleOne(id, 40, 1, 30, 20)
    equal(scaleOf(tree), 6)
    Lod.Remove(id)
end)

case("a configuration never set raises, and New gives its id back first", function()
    raises("the scale configuration 99 is not set", Lod.GetScaleValue, 99)
    Lod.Scale(40, 2, 30, 20)
    local tree = SceneObject.New("Tree")
    local free = Lod.New(SceneObject.New(), 1, 1)
    Lod.Remove(free)
    raises("the scale configuration 99 is not set", Lod.New, tree, 99, 1)
    -- Free and disabled: the pass does not meet it, and the next New takes it.
    Lod.Scale(40, 2, 30, 20)
    equal(Lod.New(tree, 1, 1), free)
    equal(scaleOf(tree), 6)
    Lod.Remove(free)

    -- A registered object without a configuration fails each rescaling that meets it, until its
    -- object is gone.
    local stray = SceneObject.New("Stray")
    Lod.Scale(40, 0, 30, 20)
    local id = Lod.New(stray, 98, 1)
    raises("the scale configuration 98 is not set", Lod.Scale, 40, 2, 30, 20)
    raises("the scale configuration 98 is not set", Lod.ScaleOne, id, 40, 2, 30, 20)
    Lod.Disable(id)
    raises("the scale configuration 98 is not set", Lod.Enable, id)
    Engine.Object.Destroy(stray)
    waitFrames()
    Lod.Scale(40, 2, 30, 20)
    Lod.Remove(id)
end)

case("a level outside 1 to 5 raises where the height decides", function()
    raises("the detail level 6 is outside 1 to 5", Lod.SetLodRatio, 3, 6, 1, 1)
    raises("the detail level 0 is outside 1 to 5", Lod.SetLodRatio, 3, 0, 1, 1)
    -- The refused calls made no configuration.
    raises("the scale configuration 3 is not set", Lod.GetScaleValue, 3)

    local tree = SceneObject.New("Tree")
    local id = Lod.New(tree, 1, 1)
    raises("the detail level 6 is outside 1 to 5", Lod.Scale, 40, 6, 30, 40)
    raises("the detail level 6 is outside 1 to 5", Lod.ScaleOne, id, 40, 6, 30, 40)
    raises("the detail level 6 is outside 1 to 5", Lod.GetScaleValue, 1)
    Lod.Disable(id)
    raises("the detail level 6 is outside 1 to 5", Lod.Enable, id)
    Lod.Scale(40, 6, 30, 20)
    equal(scaleOf(tree), 6)
end)

case("leaving the list keeps the others in the order they came, and a removed id is reused first", function()
    Lod.SetFovRatio(4, 0, 1)
    Lod.Scale(40, 0, 30, 20)
    local objects, ids = {}, {}
    for i = 1, 12 do
        objects[i] = SceneObject.New("Marker" .. i)
        ids[i] = Lod.New(objects[i], 4, 1)
    end
    -- The level 0 lets the field of view alone decide, and leaves New to scale nothing.
    Lod.Scale(40, 0, 30, 20)
    Lod.Remove(ids[3])
    local after = SceneObject.New("After")
    equal(Lod.New(after, 4, 1), ids[3], "the last freed is the first reused")

    for _, i in ipairs({ 1, 5, 7, 9, 11 }) do
        Lod.Disable(ids[i])
    end
    Lod.Remove(ids[4])
    -- A configuration never set stops the pass where it stands.
    equal(Lod.New(SceneObject.New("Stray"), 97, 1), ids[4])
    Lod.Enable(ids[1])
    Lod.Disable(ids[2])
    raises("the scale configuration 97 is not set", Lod.Scale, 40, 2, 30, 10)
    for i, scale in pairs({ [1] = 20, [2] = 20, [5] = 20, [6] = 10, [8] = 10, [12] = 10 }) do
        equal(scaleOf(objects[i]), scale, "marker " .. i)
    end
    equal(scaleOf(after), 10)

    for _, object in ipairs(objects) do
        Engine.Object.Destroy(object)
    end
    Engine.Object.Destroy(after)
    waitFrames()
end)

case("an id given back and handed to another object keeps it when the first object ends", function()
    Lod.SetFovRatio(5, 0, 1)
    local first, second = SceneObject.New("First"), SceneObject.New("Second")
    local id = Lod.New(first, 5, 1)
    Lod.Remove(id)
    equal(Lod.New(second, 5, 2), id)
    Engine.Object.Destroy(first)
    waitFrames()
    -- The stray of an earlier case stops whole passes, so one id at a time.
    Lod.SetDefaultScale(id, 3)
    Lod.ScaleOne(id, 40, 2, 30, 20)
    equal(scaleOf(second), 3 * Lod.GetScaleValue(5))

    -- Its own end leaves the id registered, and scaling passes over it.
    Engine.Object.Destroy(second)
    waitFrames()
    Lod.ScaleOne(id, 40, 2, 30, 10)
    Lod.Remove(id)
end)
