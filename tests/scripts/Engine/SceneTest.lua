local Object, SceneObject, Transform = Engine.Object, Engine.SceneObject, Engine.Transform

case("an object is made, moved, found and copied", function()
    local hero = SceneObject.New("Hero")
    local hand = SceneObject.New("Hand", hero.transform)
    hero.transform.localPosition = Vector3(1, 0, 2)
    hero.transform.eulerAngles = Vector3(0, 90, 0)
    hand.transform.localPosition = Vector3.forward
    near(hand.transform.position, Vector3(2, 0, 2))
    assert(rawequal(SceneObject.Find("Hero/Hand"), hand))
    assert(rawequal(hand:GetComponent(Engine.Component), hand.transform))
    equal(tostring(hero), "Hero (SceneObject)")

    local twin = Object.Instantiate(hero.transform, Vector3(5, 0, 0), Quaternion.identity)
    equal(getmetatable(twin), Transform)
    near(twin:Find("Hand").position, Vector3(5, 0, 1))
    local all = twin:GetComponentsInChildren(Transform)
    equal(all.Length, 2)
    equal(all[1].name, "Hand")
end)

case("a destroyed object is a clear error, and nil from native code", function()
    local parent = SceneObject.New("Parent")
    local child = SceneObject.New("Child", parent.transform)
    local transforms = parent:GetComponentsInChildren(Transform)
    local place = child.transform
    Object.Destroy(parent)
    assert(Object.IsAlive(child))
    waitFrames()
    assert(not Object.IsAlive(child))
    equal(transforms[1], nil)
    assert(parent == child, "destroyed objects are equal")
    raises("attempt to index name on a nil value", function() return child.name end)
    raises("attempt to index layer on a nil value", function() child.layer = 1 end)
    raises("attempt to index position on a nil value", function() place.position = Vector3.one end)
    raises("null reference", child.SetActive, child, true)
end)

case("a handle never passes to a new object at the same address", function()
    local old = {}
    for index = 1, 50 do
        old[index] = SceneObject.New()
        Object.DestroyImmediate(old[index])
    end
    waitFrames()
    for _ = 1, 50 do
        assert(Object.IsAlive(SceneObject.New()))
    end
    for _, object in ipairs(old) do
        assert(not Object.IsAlive(object))
    end
end)

case("what would break the tree is refused", function()
    local top = SceneObject.New("Top").transform
    local below = SceneObject.New("Below", top).transform
    raises("under itself", top.SetParent, top, below)
    raises("cannot be destroyed", Object.DestroyImmediate, top)
    raises("is not a component", top.gameObject.AddComponent, top.gameObject, SceneObject)
    raises("objects deep", function()
        while true do
            below = SceneObject.New("", below).transform
        end
    end)
    equal(Transform.New, nil)
end)
