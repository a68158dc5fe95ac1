local SceneObject = Engine.SceneObject

case("a mark's rectangle is written only with a rectangle", function()
    local mark = SceneObject.New("Marked"):AddComponent(SortMark)
    equal(mark.isStatic, false)
    equal(mark.pivotOffset, Vector2(1, 1))
    equal(mark.color, Color(1, 0, 0, 1))
    equal(mark.sortNodeId, "")

    mark.rect = Engine.Rect.New(1, 2, 3, -4)
    local rect = mark:GetRect()
    equal(rect.y, 2)
    equal(rect.height, -4)
    rect.x = 9
    equal(mark.rect.x, 1, "a copy")
    mark.rect = rect
    equal(mark:GetRect().x, 9)

    raises("expected, got", function() mark.rect = mark end)
    raises("Rect", function() mark.rect = { x = 1, y = 2, width = 3, height = 4 } end)
    raises("Rect expected, got nil", function() mark.rect = nil end)
    equal(mark.rect.x, 9)
end)

case("a mark without renderers keeps its rectangle and order", function()
    local mark = SceneObject.New("Bare"):AddComponent(SortMark)
    mark.originOrder = 3
    mark:Init()
    equal(mark.com.Length, 0)
    equal(mark.originOrder, 3)
    equal(mark:GetRect().width, 0)
end)
