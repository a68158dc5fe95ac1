local SceneObject = Engine.SceneObject

local function points(array)
    local seen = {}
    for i = 0, array.Length - 1 do
        seen[#seen + 1] = tostring(array[i])
    end
    return table.concat(seen, " ")
end

case("a curve is sampled in steps of its points, and ends on its last point", function()
    local line = BezierPath.GetBezierPath({ Vector3(0, 0, 0), Vector3(4, 0, 0) })
    equal(points(line), "(0, 0, 0) (1, 0, 0) (2, 0, 0) (3, 0, 0) (4, 0, 0) (4, 0, 0)")
    local arc = BezierPath.GetBezierPath({ Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 0) }, 1)
    near(arc[1], Vector3(2 / 3, 8 / 9, 0))
    equal(arc[arc.Length - 1], Vector3(2, 0, 0))
    local still = BezierPath.GetBezierPath({ Vector3(1, 1, 1) }, 3)
    assert(still.Length == 4 or still.Length == 5)
    equal(still[0], Vector3(1, 1, 1))
end)

case("the component samples its control objects' world positions", function()
    local root = SceneObject.New("Route")
    root.transform.position = Vector3(10, 0, 0)
    local path = root:AddComponent(BezierPath)
    local stops = {}
    for i = 1, 2 do
        stops[i] = SceneObject.New("Stop", root.transform).transform
        stops[i].localPosition = Vector3(0, 0, (i - 1) * 4)
    end
    path.transformList = stops
    equal(points(path:GetBezierPath()), "(10, 0, 0) (10, 0, 1) (10, 0, 2) (10, 0, 3) (10, 0, 4) (10, 0, 4)")
    equal(path.transformList.Length, 2)
end)

case("a resolution of nothing, less or too much", function()
    local path = SceneObject.New("Route"):AddComponent(BezierPath)
    path.transformList = { path.transform }
    Test.ExpectError("resolution should not be 0!", 4)
    equal(path:GetBezierPath(0), nil)
    equal(path:GetBezierPath(-1), nil)
    equal(BezierPath.GetBezierPath({ Vector3(0, 0, 0), Vector3(1, 0, 0) }, 0).Length, 2)
    equal(BezierPath.GetBezierPath({ Vector3(0, 0, 0) }, -1), nil)
    equal(BezierPath.GetBezierPath({}, 2), nil)
    raises("too large", BezierPath.GetBezierPath, { Vector3(0, 0, 0), Vector3(1, 0, 0) }, 2 ^ 31 - 1)
end)
