case("the limit is a squared distance, and strict", function()
    local tree = SceneObjectTree.New()
    tree:AddNode(5, 0, 1)
    tree:AddNode(0, -11, 2)
    tree:AddNode(1.9, 0, 3)
    tree:AddNode(0, 2, 4)
    equal(items(tree:Find(0, 0, 100)), "3 4 1")
    equal(items(tree:Find(0, 0, 4)), "3")
    equal(items(tree:Find(5, 0, 0)), "")
    equal(items(tree:Find(0, 0, -1)), "3 4 1 2")
end)

case("at most the hundred nearest, nearest first, the first added of equally near ones", function()
    local tree, expected = SceneObjectTree.New(3), {}
    for i = 300, 1, -1 do
        tree:AddNode(i * math.cos(i), i * math.sin(i), i)
    end
    tree:AddNode(0, -7, 1007)
    for i = 1, 100 do
        expected[#expected + 1] = i
        if i == 7 then
            expected[#expected + 1] = 1007
        end
    end
    expected[#expected] = nil
    equal(items(tree:Find(0, 0, -1)), table.concat(expected, " "))
end)

case("every search fills the one list, and an object is keyed by its instance id", function()
    local tree = SceneObjectTree.New()
    local hut = Engine.SceneObject.New("Hut")
    hut.transform.position = Vector3(30, 8, 40)
    tree:AddObject(hut)
    tree:AddNode(0, 0, 5)
    local first = tree:Find(0, 0, 1)
    equal(items(first), "5")
    assert(rawequal(tree:Find(30, 40, 1), first))
    equal(items(first), tostring(hut:GetInstanceID()))
    raises("SceneObjectTree.New", SceneObjectTree.New, 1, 2)
    raises("", tree.AddObject, tree, nil)
end)

RunCases()
