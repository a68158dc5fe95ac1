local SceneObject = Engine.SceneObject

-- A native array, or a table of what it should hold.
local function listed(array)
    local seen = {}
    if type(array) == "table" then
        for _, item in ipairs(array) do
            seen[#seen + 1] = tostring(item)
        end
    else
        for i = 0, array.Length - 1 do
            seen[#seen + 1] = tostring(array[i])
        end
    end
    return table.concat(seen, " ")
end

case("each marked cell is a quad of its own, and the grid is centred under its object", function()
    local city = SceneObject.New("City")
    local grid = GridMeshRenderer.Create(city, Vector3(2, 0, 1), Vector3(3, 9, 5), { 1, 1 })
    equal(grid, city:GetComponent(GridMeshRenderer))
    local mesh = city:GetComponent(Engine.MeshFilter).sharedMesh
    equal(mesh.name, "grid")
    equal(listed(mesh.vertices), listed({ Vector3(0, 0, 0), Vector3(3, 0, 0), Vector3(0, 0, 5), Vector3(3, 0, 5),
        Vector3(3, 0, 0), Vector3(6, 0, 0), Vector3(3, 0, 5), Vector3(6, 0, 5) }))
    equal(listed(mesh:GetTriangles()), "2 1 0 2 3 1 6 5 4 6 7 5")
    equal(listed(mesh:GetUVs(0)), listed({ Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1),
        Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1) }))
    equal(city.transform.localPosition, Vector3(-3, 0.005, -2.5))
end)

case("cells of no value have no quad, and a second grid on an object is the first again", function()
    local city = SceneObject.New("City")
    local grid = GridMeshRenderer.Create(city, Vector3(3, 0, 2), Vector3(1, 0, 2), { 0, 2, -1, 0, 0, 5 })
    local mesh = city:GetComponent(Engine.MeshFilter).sharedMesh
    equal(listed(mesh.vertices), listed({ Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(1, 0, 2), Vector3(2, 0, 2),
        Vector3(2, 0, 2), Vector3(3, 0, 2), Vector3(2, 0, 4), Vector3(3, 0, 4) }))
    equal(GridMeshRenderer.Create(city, Vector3(1, 0, 1), Vector3(1, 0, 1), { 0 }), grid)
    equal(city:GetComponent(Engine.MeshFilter).sharedMesh, mesh)
    equal(mesh.vertexCount, 0)
    equal(GridMeshRenderer.Create(nil, Vector3(1, 0, 1), Vector3(1, 0, 1), { 1 }), nil)
end)

case("a size that does not fit its cells is refused in the log, and the mesh stays", function()
    local city = SceneObject.New("City")
    GridMeshRenderer.Create(city, Vector3(1, 0, 1), Vector3(1, 0, 1), { 1 })
    -- The sizes in their shortest form, whether the cells match them or not.
    for _, wrong in ipairs({
        { Vector3(10, 0, 10), 3, "city size wrong!!10*10!=3" },
        { Vector3(0.5, 0, 4), 2, "city size wrong!!0.5*4!=2" },
        { Vector3(-1, 0, -2), 2, "city size wrong!!-1*-2!=2" },
        -- Whether NaN has a sign is the machine's.
        { Vector3(0 / 0, 0, 1), 1, "nan*1!=1" },
        { Vector3(1e30, 0, 0), 0, "city size wrong!!1e+30*0!=0" },
    }) do
        local size, count, text = unpack(wrong)
        local cells = {}
        for i = 1, count do
            cells[i] = 1
        end
        Test.ExpectError(text)
        GridMeshRenderer.Create(city, size, Vector3(1, 0, 1), cells)
    end
    equal(city:GetComponent(Engine.MeshFilter).sharedMesh.vertexCount, 4)
    equal(city.transform.localPosition, Vector3(-0.5, 0.005, -0.5))
end)
