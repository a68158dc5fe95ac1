local Camera, Material, Shader = Engine.Camera, Engine.Material, Engine.Shader

Test.OpenScreen(64, 64)

local function place(class, x, y, z)
    local object = Engine.SceneObject.New("Prop")
    object.transform.position = Vector3(x, y, z or 0)
    return object:AddComponent(class)
end

local camera = place(Camera, 0, 0, -10)
camera.orthographic = true
camera.orthographicSize = 2

local function shownAt(x, y)
    return colorAt(camera, x, y)
end

case("a sprite is made from pixels that went through a PNG", function()
    local painted = Engine.Texture2D.New(2, 1)
    painted:SetPixels({ Color.red, Color.green })
    local texture = Engine.Texture2D.New(4, 4)
    assert(texture:LoadImage(painted:EncodeToPNG()))
    texture.filterMode = Engine.FilterMode.Point

    local renderer = place(Engine.SpriteRenderer, -1, 1)
    renderer.sprite = Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, 2, 1), Vector2(0.5, 0.5), 1)
    equal(shownAt(-1.5, 1), Color.red)
    renderer.flipX = true
    equal(shownAt(-1.5, 1), Color.green)
    assert(renderer.isVisible)

    Engine.Object.DestroyImmediate(texture)
    equal(shownAt(-1.5, 1), Color.green)
end)

case("a mesh is coloured by name and by id, on its own material only", function()
    local mesh = Engine.Mesh.New()
    mesh.vertices = { Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, 0) }
    raises("three of the mesh's vertices", mesh.SetTriangles, mesh, { 0, 1, 3 })
    mesh:SetTriangles({ 0, 1, 2 })
    local filter = place(Engine.MeshFilter, 0, -2)
    filter.mesh = mesh
    local renderer = filter.gameObject:AddComponent(Engine.MeshRenderer)
    local shared = Material.New(Shader.Find("Unlit"))
    renderer.sharedMaterial = shared

    renderer.material:SetColor("_Color", Color.blue)
    equal(shownAt(0.25, -1.75), Color.blue)
    equal(shared.color, Color.white)
    equal(Material.New(renderer.material).color, Color.blue)

    local block = Engine.MaterialPropertyBlock.New()
    block:SetColor(Shader.PropertyToID("_Color"), Color.red)
    renderer:SetPropertyBlock(block)
    equal(shownAt(0.25, -1.75), Color.red)
    renderer:SetPropertyBlock(nil)
    equal(shownAt(0.25, -1.75), Color.blue)
end)

case("a camera's callback can change what it is about to draw", function()
    Camera.onPreRender = function(drawing) drawing.backgroundColor = Color.green end
    equal(shownAt(1.5, 1.5), Color.green)
    Camera.onPreRender = nil
end)

case("a destroyed temporary is not lent again", function()
    local first = Engine.RenderTexture.GetTemporary(4, 4)
    Engine.Graphics.Blit(nil, first)
    equal(Engine.RenderTexture.active, first)
    Engine.RenderTexture.ReleaseTemporary(first)
    Engine.Object.DestroyImmediate(first)
    equal(Engine.RenderTexture.GetTemporary(4, 4).width, 4)
end)

case("nonsense in cameras, transforms and lines is drawn without harm", function()
    for _, bad in ipairs({ 0 / 0, 1 / 0, -1e30, 0 }) do
        local other = place(Camera, bad, 0, bad)
        other.fieldOfView, other.depth, other.nearClipPlane = bad, bad, bad
        other.backgroundColor = Color(bad, bad, bad, bad)
        local line = place(Engine.LineRenderer, 0, 0)
        line:SetPositions({ Vector3(bad, 0, 0), Vector3.zero, Vector3(1, bad, 1) })
        line.startWidth, line.endColor = bad, Color(bad, 0, 0, bad)
        place(Engine.TrailRenderer, bad, bad).time = bad
    end
    waitFrames(3)
end)
