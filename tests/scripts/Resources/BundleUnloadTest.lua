local Object = Engine.Object
local statue, plaster = "Assets/Paint/Statue.prefab", "Assets/Paint/Plaster.mat"

Test.OpenScreen(64, 64)

-- A shader of the bundle's own, so that its compiled passes go with the bundle's assets.
local flat = [[
@shader Test/Flat
@texture _MainTex white
@color _Color 1 1 1 1
@pass
@fragment
void main() { o_Color = texture(_MainTex, v_Uv) * _Color; }
]]

local helper = useResources {
    ["Assets/Paint/Flat.shader"] = flat,
    ["Assets/Paint/skin.png"] = Test.Png(64, 64),
    ["Assets/Paint/grain.png"] = Test.Png(32, 32),
    ["Assets/Paint/Stone.mat"] = '{"shader": "Assets/Paint/Flat.shader", "properties": '
        .. '{"_Color": "#ff0000", "_MainTex": "Assets/Paint/skin.png"}}',
    [plaster] = '{"shader": "Assets/Paint/Flat.shader", "properties": {"_MainTex": "Assets/Paint/grain.png"}}',
    [statue] = '{"components": [{"type": "MeshFilter", "mesh": "builtin/Meshes/Quad.mesh"}, '
        .. '{"type": "MeshRenderer", "materials": ["Assets/Paint/Stone.mat"]}]}',
}

local camera = placeObject("Camera", Vector3(0, 0, -10)).gameObject:AddComponent(Engine.Camera)
camera.orthographic, camera.orthographicSize = true, 2

local function open()
    return Engine.AssetBundle.LoadFromFile(PathUtils.assetBundleRoot .. helper:ResPathToABName(statue))
end

case("a bundle unloaded with its objects takes from scripts the assets that nothing else uses", function()
    local bundle = open()
    local stone = bundle:LoadAsset(statue, Engine.SceneObject):GetComponent(Engine.MeshRenderer).sharedMaterial
    local loose = bundle:LoadAsset(plaster, Engine.Material)
    local skin, grain, flat = stone:GetTexture("_MainTex"), loose:GetTexture("_MainTex"), loose.shader
    local copy = Object.Instantiate(stone and bundle:LoadAsset(statue, Engine.SceneObject))
    equal(colorAt(camera, 0, 0), Color.red)

    bundle:Unload(true)
    -- The copy still draws with the stone, which its renderer and the scripts share.
    equal(colorAt(camera, 0, 0), Color.red)
    equal(copy:GetComponent(Engine.MeshRenderer).sharedMaterial, stone)
    equal(stone:GetColor("_Color"), Color.red)
    -- What only the scripts held is gone at once, its texture with it.
    assert(not Object.IsAlive(loose) and not Object.IsAlive(grain))
    raises("destroyed", loose.GetColor, loose, "_Color")
    assert(Object.IsAlive(skin) and Object.IsAlive(flat))

    -- The rest goes with the last renderer that drew with it, compiled passes and all.
    Object.Destroy(copy)
    waitFrames()
    for _, asset in ipairs({ stone, skin, flat }) do
        assert(not Object.IsAlive(asset), asset)
    end
end)

case("a bundle unloaded without its objects leaves the scripts theirs", function()
    local bundle = open()
    local loose = bundle:LoadAsset(plaster, Engine.Material)
    bundle:Unload(false)
    waitFrames()
    equal(loose:GetTexture("_MainTex").width, 32)
    local renderer = placeObject("Late").gameObject:AddComponent(Engine.MeshRenderer)
    renderer.gameObject:AddComponent(Engine.MeshFilter).mesh = Engine.BuiltinResources.Load("Meshes/Quad", Engine.Mesh)
    renderer.sharedMaterial = loose
    equal(colorAt(camera, 0, 0), Color.white)
end)
