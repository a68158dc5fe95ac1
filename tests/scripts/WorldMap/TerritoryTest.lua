-- Cell (x, y) has the key x * 100000 + y.
local function key(x, y)
    return x * 100000 + y
end

case("a script builds a territory's border into its own mesh, and builds again in place", function()
    local helper = CTerritoryHelper.New()
    helper:SetCfgData(64)
    local mesh = Engine.Mesh.New()
    local object = Engine.SceneObject.New("Territory")
    object:AddComponent(Engine.MeshFilter).sharedMesh = mesh
    object:AddComponent(Engine.MeshRenderer)

    helper:CreateTerritory(mesh, { key(0, 0), key(1, 0), key(0, 1) }, 1, false)
    equal(mesh.vertexCount, 12)
    equal(mesh:GetTriangles().Length, 36)
    equal(mesh:GetUVs(0).Length, 12)
    equal(mesh.bounds.max, Vector3(128, 0, 128))

    helper:CreateTerritory(mesh, { key(2, 3) }, 2, true)
    equal(mesh.vertexCount, 76)
    equal(mesh.bounds.min, Vector3(128, 0, 192))
    waitFrames(1)

    helper:CreateTerritory(mesh, nil, 1, false)
    equal(mesh.vertexCount, 0)
end)

case("a cell size that is not even and positive, or none at all, is a script error", function()
    local helper = CTerritoryHelper.New()
    local mesh = Engine.Mesh.New()
    raises("SetCfgData", helper.CreateTerritory, helper, mesh, { 0 }, 1, false)
    for _, size in ipairs({ 0, 7, -64 }) do
        raises("must be even and positive, not " .. size, helper.SetCfgData, helper, size)
    end
    raises("SetCfgData", helper.CreateTerritory, helper, mesh, { 0 }, 1, false)
    raises("", helper.CreateTerritory, helper, nil, { 0 }, 1, false)
end)

case("a cell without a key of its own is a script error that names it and leaves the mesh empty", function()
    local helper = CTerritoryHelper.New()
    helper:SetCfgData(64)
    local mesh = Engine.Mesh.New()
    for _, wrong in ipairs({
        { -1, "cell -1 is negative" },
        { 2 ^ 31 - 1, "cell 2147483647 lies beyond" },
        { key(335, 0), "cell 33500000 lies beyond" },
        { key(4, 4), "cell 400004 is repeated" },
    }) do
        helper:CreateTerritory(mesh, { key(4, 4) }, 3, true)
        assert(mesh.vertexCount > 0)
        raises(wrong[2], helper.CreateTerritory, helper, mesh, { key(4, 4), wrong[1] }, 3, true)
        equal(mesh.vertexCount, 0)
    end
end)
