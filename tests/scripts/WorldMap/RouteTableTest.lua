-- Five way points: a square 0-1-2-3 of side 10 with two-way roads, and a road from 1 out to 4 that
-- goes one way only. Way point 4's stretch has two ends; the others are single points.
local function at(x, z, x2)
    return ('{"Point1": {"x": %d, "y": 0, "z": %d}, "Point2": {"x": %d, "y": 0, "z": %d}}'):format(
        x, z, x2 or x, z)
end
local graph = '{"Points": [' .. table.concat({ at(0, 0), at(10, 0), at(10, 10), at(0, 10), at(19, 0, 21) }, ", ")
    .. '], "NearIndexs": [{"Indexs": [1, 3]}, {"Indexs": [0, 2, 4]}, {"Indexs": [1, 3]}, {"Indexs": [2, 0]}]}'

-- The way points of a route, in walking order.
local function ids(route)
    local seen, i = {}, 0
    while route:GetRandomPointByIndex(i) do
        seen[#seen + 1] = route:GetRandomPointByIndex(i).id
        i = i + 1
    end
    return table.concat(seen, " ")
end

case("every pair gets one shortest route, the first found of equal ones, and the other way reversed", function()
    local map = PointFindWay.LoadPathLineConfig(graph)
    equal(table.concat(map:GetPathMap().Keys, " "), "0_1 0_2 0_3 0_4 1_2 1_3 1_4 2_3 2_4 3_4")

    -- [0 1 2 3] came first, and gave way to the shorter [0 3]; [0 3 2] is no shorter than [0 1 2].
    equal(ids(map:GetPathLine(0, 3)), "0 3")
    near(map:GetPathLine(0, 3):GetLength(), 10)
    equal(ids(map:GetPathLine(0, 2)), "0 1 2")
    near(map:GetPathLine(0, 2):GetLength(), 20)
    assert(rawequal(map:GetPathLine(0, 2), map:GetPathLine(0, 2)))

    local back = map:GetPathLine(3, 1)
    equal(ids(back), "3 0 1")
    assert(not rawequal(back, map:GetPathLine(3, 1)))
    equal(ids(map:GetPathLine(1, 3)), "1 0 3")
    equal(ids(map:GetPathLine(1, 3):Reverse()), "3 0 1")

    -- Nothing leads from 4, but the road to it is answered the other way round.
    equal(ids(map:GetPathLine(4, 3)), "4 1 2 3")
    near(map:GetPathLine(4, 3):GetLength(), 30)
    equal(ids(map:FindPathLine(Vector3(-3, 0, 1), Vector3(25, 0, 0))), "0 1 4")
    equal(map:FindPathLine(Vector3(1, 0, 0), Vector3(-1, 0, 0)), nil)

    Test.ExpectError("Cant Find Path:2_2")
    equal(map:GetPathLine(2, 2), nil)
end)

case("nearest way points and points on a route", function()
    local map = PointFindWay.LoadPathLineConfig(graph)
    equal(map:FindNearByPosition(Vector3(5, 0, 0)), 0)
    equal(map:FindNearByPosition(Vector3(5.1, 3, 0)), 1)
    local route = map:GetPathLine(0, 4)
    equal(route:GetRandomPointByIndex(0).id, 0)
    near(route:GetRandomPointByIndex(0).Pos, Vector3(0, 0, 0))
    for _ = 1, 20 do
        local point = route:GetRandomPointByIndex(2).Pos
        assert(point.x >= 19 and point.x <= 21 and point.y == 0 and point.z == 0, tostring(point))
    end
    equal(route:GetRandomPointByIndex(3), nil)
    equal(route:GetRandomPointByIndex(-1), nil)

    local empty = PointFindWay.LoadPathLineConfig("{}")
    equal(empty:FindNearByPosition(Vector3.zero), -1)
    equal(empty:FindPathLine(Vector3.zero, Vector3.one), nil)
end)

case("routes found before are taken as they stand", function()
    local map = PointFindWay.LoadPathLineOfflineConfig(graph, '{"Items": [{"key": "4_0", "pathLines": [4, 3, 0]}]}')
    equal(ids(map:GetPathLine(0, 4)), "0 3 4")
    near(map:GetPathLine(4, 0):GetLength(), math.sqrt(400 + 100) + 10)
    Test.ExpectError("Cant Find Path:1_0")
    equal(map:GetPathLine(1, 0), nil)
    raises("4_0 names way point 5", PointFindWay.LoadPathLineOfflineConfig, graph,
        '{"Items": [{"key": "4_0", "pathLines": [4, 5]}]}')
end)

case("a text that is not a graph gives nil, and an index to no way point is an error", function()
    for _, text in ipairs({ "", "{", "[]", "null", '{"Points": 3}', '{"Points": [{"Point1": {"x": 0}}]}',
        '{"Points": [], "NearIndexs": [{"Indexs": ["0"]}]}', '{"Points": [' .. at(0, 0) .. '], "NearIndexs": [3]}' }) do
        equal(PointFindWay.LoadPathLineConfig(text), nil)
    end
    for _, text in ipairs({ "", "[]", '{"Points": [{"Point1": {"x": 0, "y": 0, "z": 0}, "Point2": 1}]}' }) do
        equal(PointFindWay.LoadPathLineOfflineConfig(text, "{}"), nil)
    end
    for _, text in ipairs({ "[]", '{"Items": 3}', '{"Items": [{"key": 4, "pathLines": [0]}]}',
        '{"Items": [{"key": "0_1", "pathLines": [0.5]}]}' }) do
        equal(PointFindWay.LoadPathLineOfflineConfig(graph, text), nil)
    end
    raises("NearIndexs names way point 2", PointFindWay.LoadPathLineConfig,
        '{"Points": [' .. at(0, 0) .. ', ' .. at(1, 0) .. '], "NearIndexs": [{"Indexs": [1]}, {"Indexs": [2]}]}')
    raises("NearIndexs has 2 entries for 1 way points", PointFindWay.LoadPathLineConfig,
        '{"Points": [' .. at(0, 0) .. '], "NearIndexs": [{"Indexs": []}, {"Indexs": [0]}]}')
end)

case("scripts build a graph of their own", function()
    local a, b = FindWayPoint.New(), FindWayPoint.New()
    b.id = 1
    local pair = b.point
    a.nearPoints = { b }
    assert(a:IsInNear(b) and not b:IsInNear(a))
    local map = FindWayMap.New()
    map:ResolvePathMap({ a, b })
    equal(ids(map:GetPathLine(1, 0)), "1 0")
    assert(pair)
end)

case("a map unlinks the way points that it no longer reaches, so that their loops end", function()
    -- The loaded way points hold one another in loops, and go with the first new ones.
    local map = PointFindWay.LoadPathLineConfig(graph)
    local a, b, c, d = FindWayPoint.New(), FindWayPoint.New(), FindWayPoint.New(), FindWayPoint.New()
    b.id, c.id, d.id = 1, 2, 3
    a.nearPoints, b.nearPoints = { b }, { a }
    map:ResolvePathMap({ a, b })
    c.nearPoints = { a }
    map:ResolvePathMap({ c })
    assert(a:IsInNear(b) and b:IsInNear(a), "still reached through c")
    equal(ids(map:GetPathLine(2, 1)), "2 0 1")

    map:SetAllFindWayPoints({ d })
    assert(not (a:IsInNear(b) or b:IsInNear(a) or c:IsInNear(a)))
    d.nearPoints = { c }
    map = nil
    collectgarbage()
    assert(not d:IsInNear(c), "the map's end lets go of the rest")
end)

RunCases()
