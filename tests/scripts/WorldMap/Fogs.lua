-- What the tests of the fog of war are built with: the fog's template from tests/data/Fog, a map
-- to put it under and a camera over the fog's square, so that its renders are drawn.
local SceneObject = Engine.SceneObject
local Fogs = {}

local project = {}
for _, file in ipairs({ "FOWRender.prefab", "Square.mesh", "Fog.mat", "Fog.shader" }) do
    local source = assert(io.open(Test.sourceDirectory .. "/tests/data/Fog/" .. file, "rb"))
    project["Assets/Art/Scene/Fog/" .. file] = source:read("*a")
    source:close()
end
useResources(project)

Test.OpenScreen(64, 64)
local camera = SceneObject.New("Camera"):AddComponent(Engine.Camera)
camera.transform.position, camera.transform.eulerAngles = Vector3(0, 10, 0), Vector3(90, 0, 0)
camera.orthographic, camera.orthographicSize = true, 4

Fogs.map = SceneObject.New("Map")

-- The fog's texture, as the newest render hands it to its material; nil before the first upload.
function Fogs.texture()
    local renders = Fogs.map.transform
    local render = renders:GetChild(renders.childCount - 1)
    return render:GetComponent(Engine.MeshRenderer).sharedMaterial:GetTexture("_MainTex")
end

-- The new picture at a texel: visible and explored, from 0 to 1; -1 before the first upload.
function Fogs.texel(x, y)
    local texture = Fogs.texture()
    if not texture then
        return -1, -1
    end
    local color = texture:GetPixel(x, y)
    return color.b, color.a
end

function Fogs.visible(x, y)
    return (Fogs.texel(x, y)) == 1
end

function Fogs.explored(x, y)
    return select(2, Fogs.texel(x, y)) == 1
end

-- The world point at a texel: 12.5 texels to a unit, texel 0 at -4.
function Fogs.at(x, y)
    return Vector3(x / 12.5 - 4, 0, y / 12.5 - 4)
end

return Fogs
