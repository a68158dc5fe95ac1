local Screens = require("UI.Screens")
local UI, Color32 = Engine.UI, Engine.Color32

local effects = "Assets/Effects/"
local project = {
    [effects .. "Outlined.prefab"] = [[{"components": [{"type": "RectTransform"},
        {"type": "Image", "color": [1, 1, 1, 0.5]}, {"type": "OutlineShadow"}]}]],
}
for _, kind in ipairs({ "Horizontal", "Vertical", "Quarter" }) do
    project[effects .. kind .. ".prefab"] = ([[{"components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Mirror", "m_MirrorType": "%s"}]}]]):format(kind)
end
local resources = useResources(project)

-- The image of a prefab, placed on a canvas with its rectangle centred on its origin.
local function placed(name, width, height)
    local object = resources:LoadGameObject(effects .. name .. ".prefab")
    object.transform:SetParent(Screens.canvas().transform, false)
    local rect = object:GetComponent(Engine.RectTransform)
    rect:SetAnchors(Vector2.zero, Vector2.zero)
    rect.sizeDelta = Vector2(width, height)
    return object:GetComponent(UI.Image), object:GetComponent(UI.MeshModifier)
end

-- One quad: bottom-left, top-left, top-right, bottom-right.
local function quad(left, bottom, right, top, color)
    local mesh = UI.MeshBuilder.New()
    for _, corner in ipairs({ { left, bottom }, { left, top }, { right, top }, { right, bottom } }) do
        mesh:AddVertex(Vector3(corner[1], corner[2], 0), color or Color.white, Vector2.zero)
    end
    mesh:AddTriangle(0, 1, 2)
    mesh:AddTriangle(2, 3, 0)
    return mesh
end

local function extent(mesh, axis)
    local low, high = math.huge, -math.huge
    for i = 0, mesh.vertexCount - 1 do
        local value = mesh:GetPosition(i)[axis]
        low, high = math.min(low, value), math.max(high, value)
    end
    return low, high
end

case("a gradient colours a mesh from top to bottom, and a flat one with the top colour", function()
    local gradient = Screens.add(Screens.canvas(), UI.Image, 0, 0, 10, 10).gameObject:AddComponent(UIExpand.Gradient)
    equal(gradient.topColor:ToColor(), Color.white)
    equal(gradient.bottomColor:ToColor(), Color.black)
    local mesh = quad(0, 0, 10, 20, Color(1, 0, 0, 1))
    gradient:ModifyMesh(mesh)
    for i, expected in ipairs({ Color.black, Color.white, Color.white, Color.black }) do
        equal(mesh:GetColor(i - 1), expected)
    end

    -- A row of spaces lays every vertex at one height.
    gradient.topColor = Color32.New(0, 255, 0, 255)
    local flat = quad(0, 5, 10, 5)
    gradient:ModifyMesh(flat)
    for i = 0, 3 do equal(flat:GetColor(i), Color(0, 1, 0, 1)) end

    -- A mesh of the scene takes the colours through its own list.
    local sceneMesh = Engine.Mesh.New()
    sceneMesh.vertices = { Vector3(0, -1, 0), Vector3(0, 1, 0), Vector3(1, 0, 0) }
    gradient:ModifyMesh(sceneMesh)
    local colors = sceneMesh.colors
    equal(colors[0], Color.black)
    equal(colors[1], Color(0, 1, 0, 1))
    near(colors[2].g, 128 / 255, 0.003)
    gradient:ModifyMesh(UI.MeshBuilder.New())
    raises("invalid arguments to method: UIExpand.Gradient.ModifyMesh", gradient.ModifyMesh, gradient, 3)

    -- Disabled, it leaves the mesh alone.
    gradient.enabled = false
    local untouched = quad(0, 0, 1, 1, Color(1, 0, 0, 1))
    gradient:ModifyMesh(untouched)
    equal(untouched:GetColor(1), Color(1, 0, 0, 1))
end)

case("a mirror squashes a picture and adds it reversed, once per mirrored axis", function()
    for _, row in ipairs({
        -- type, vertices, the first copy's x range, its y range
        { "Horizontal", 12, { -50, 0 }, { -20, 20 } },
        { "Vertical", 12, { -50, 50 }, { -20, 0 } },
        { "Quarter", 24, { -50, 0 }, { -20, 0 } },
    }) do
        local kind, count, xs, ys = unpack(row)
        local _, mirror = placed(kind, 100, 40)
        local mesh = quad(-50, -20, 50, 20)
        mirror:ModifyMesh(mesh)
        equal(mesh.vertexCount, count)
        for i = 0, 5 do
            local at = mesh:GetPosition(i)
            assert(at.x >= xs[1] and at.x <= xs[2] and at.y >= ys[1] and at.y <= ys[2], kind .. " " .. tostring(at))
        end
        -- Together they cover the rectangle again, point-symmetric copies of the first.
        equal(Vector2(extent(mesh, "x")), Vector2(-50, 50))
        equal(Vector2(extent(mesh, "y")), Vector2(-20, 20))
        local first, copy = mesh:GetPosition(0), mesh:GetPosition(6)
        if kind == "Vertical" then
            equal(Vector2(copy.x, copy.y), Vector2(first.x, -first.y))
        else
            equal(Vector2(copy.x, copy.y), Vector2(-first.x, first.y))
        end
    end
end)

case("a filled image is not mirrored", function()
    local image, mirror = placed("Horizontal", 100, 40)
    image.type = UI.ImageType.Filled
    local mesh = quad(-50, -20, 50, 20)
    mirror:ModifyMesh(mesh)
    equal(mesh.vertexCount, 4)
end)

case("an outline and a shadow draw six copies: the shadow, four outlines, then the graphic", function()
    local _, outline = placed("Outlined", 20, 20)
    local mesh = quad(0, 0, 10, 10, Color(1, 1, 1, 0.5))
    outline:ModifyMesh(mesh)
    equal(mesh.vertexCount, 36)
    local offsets = { Vector2(1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, -1), Vector2(-1, 1) }
    for copy, offset in ipairs(offsets) do
        local at = mesh:GetPosition((copy - 1) * 6)
        equal(Vector2(at.x, at.y), offset)
        -- The graphic's alpha of 128 times the effect's 128, over 255, in whole bytes.
        near(mesh:GetColor((copy - 1) * 6), Color(0, 0, 0, 64 / 255), 0.001)
    end
    equal(mesh:GetColor(30), Color32.New(255, 255, 255, 128):ToColor())
    equal(mesh:GetPosition(30), Vector3.zero)
end)
