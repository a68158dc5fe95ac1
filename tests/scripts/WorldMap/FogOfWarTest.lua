local SceneObject, State = Engine.SceneObject, FOWCityState

-- The fog's template: a square one unit across, whose material shows the new picture.
local fogFolder = "Assets/Art/Scene/Fog/"
useResources {
    [fogFolder .. "FOWRender.prefab"] = [=[{"components": [
        {"type": "MeshFilter", "mesh": "Assets/Art/Scene/Fog/Square.mesh"},
        {"type": "MeshRenderer", "materials": ["Assets/Art/Scene/Fog/Fog.mat"]}]}]=],
    [fogFolder .. "Square.mesh"] = [=[{"vertices": [[0.5, 0, 0.5], [-0.5, 0, 0.5], [0.5, 0, -0.5], [-0.5, 0, -0.5]],
        "uv": [[0, 0], [1, 0], [0, 1], [1, 1]], "triangles": [0, 1, 2, 2, 1, 3]}]=],
    [fogFolder .. "Fog.mat"] = [[{"shader": "Assets/Art/Scene/Fog/Fog.shader"}]],
    [fogFolder .. "Fog.shader"] = [[@shader Test/Fog
@texture _MainTex black
@float _BlendFactor 0
@pass
@cull off
@fragment
void main() {
    vec4 fog = texture(_MainTex, v_Uv);
    o_Color = vec4(mix(fog.rg, fog.ba, _BlendFactor), 0.0, 1.0);
}]],
}

-- A camera over the fog's square, so that its renders are drawn.
Test.OpenScreen(64, 64)
local camera = SceneObject.New("Camera"):AddComponent(Engine.Camera)
camera.transform.position, camera.transform.eulerAngles = Vector3(0, 10, 0), Vector3(90, 0, 0)
camera.orthographic, camera.orthographicSize = true, 4

local map = SceneObject.New("Map")
local fog, render

-- The new picture at a texel of the fog: visible and explored, from 0 to 1.
local function texel(x, y)
    local texture = render.gameObject:GetComponent(Engine.MeshRenderer).sharedMaterial:GetTexture("_MainTex")
    if not texture then
        return -1, -1
    end
    local color = texture:GetPixel(x, y)
    return color.b, color.a
end

local function visible(x, y)
    return (texel(x, y)) == 1
end

-- A world point at a texel: 12.5 texels to a unit, texel 0 at -4.
local function at(x, y)
    return Vector3(x / 12.5 - 4, 0, y / 12.5 - 4)
end

case("the facade is a singleton that Init places over the fog's square", function()
    equal(Singleton_FOWLogicMgr.IsCreated(), false)
    fog = FOWLogicMgr.Instance
    equal(FOWLogicMgr.IsCreated(), true)
    equal(FOWLogicMgr.Instance, fog)
    fog:Init(map.transform)
    equal(map.transform.childCount, 1)
    render = map.transform:GetChild(0)
    equal(render.localScale, Vector3(8, 1, 8))
    equal(render.localEulerAngles, Vector3(0, 180, 0))
    equal(fog:CreateRender(nil), nil)
    equal(FOWCityState.IntToEnum(2), State.Explore)
    raises("FOWCityState", fog.SetCityState, fog, 2)
end)

case("revealers join at the next pass, and an area's leave at the next Update", function()
    fog:AddTempRevealer(at(30, 30), 0.8, State.All, 1)
    fog:AddRectRevealer(at(60, 60), at(80, 80), State.All, 2)
    fog:RemoveRevealers(3)
    waitUntil(function() return visible(30, 30) and visible(70, 70) end)
    fog:RemoveRevealers(1)
    fog:Update(20)
    waitUntil(function() return not visible(30, 30) end)
    equal(select(2, texel(30, 30)), 1)
    assert(visible(70, 70))
end)

case("the troop's circle moves, and is one circle", function()
    fog:UpdateTroopRevealer(at(20, 80), 0.5)
    waitUntil(function() return visible(20, 80) end)
    fog:UpdateTroopRevealer(at(80, 20), 0.5)
    fog:Update(20)
    waitUntil(function() return visible(80, 20) and not visible(20, 80) end)
    fog:AddTroopRevealer(at(50, 50), 1)
    waitFrames(20)
    assert(not visible(50, 50))
end)

case("while the fog is off its renders hide and nothing is uploaded", function()
    fog:SetActive(false)
    equal(render.gameObject.activeSelf, false)
    fog:AddTempRevealer(at(50, 50), 0.5, State.All, 4)
    waitFrames(30)
    assert(not visible(50, 50))
    fog:SetActive(true)
    equal(render.gameObject.activeSelf, true)
    waitUntil(function() return visible(50, 50) end)
end)

case("each view shows its own revealers and memory", function()
    fog:SetCityState(State.City)
    fog:AddTempRevealer(at(40, 60), 0.5, State.Explore, 5)
    fog:AddTempRevealer(at(60, 40), 0.5, State.City, 5)
    waitUntil(function() return visible(60, 40) end)
    assert(not visible(40, 60) and select(2, texel(30, 30)) == 0)
    fog:SetCityState(State.Explore)
    waitUntil(function() return visible(40, 60) and not visible(60, 40) end)
    equal(select(2, texel(30, 30)), 1)
end)

case("Clear drops every revealer, the troop's too, and the renders", function()
    fog:Clear()
    waitFrames(2)
    equal(map.transform.childCount, 0)
    fog:Init(map.transform)
    render = map.transform:GetChild(0)
    fog:AddTempRevealer(at(10, 10), 0.5, State.All, 6)
    waitUntil(function() return visible(10, 10) end)
    assert(not visible(70, 70) and not visible(80, 20) and not visible(50, 50))
end)

case("nonsense reveals all or nothing, and never stops the fog", function()
    local nan, huge = 0 / 0, math.huge
    fog:AddTempRevealer(Vector3(nan, nan, nan), nan, State.All, 7)
    fog:AddTempRevealer(Vector3(1e30, 0, -1e30), 1e30, State.All, 7)
    fog:AddRectRevealer(Vector3(-huge, 0, nan), Vector3(huge, 0, huge), State.All, 7)
    fog:AddRectRevealer(Vector3(1e30, 0, 1e30), Vector3(-1e30, 0, -1e30), State.All, 7)
    fog:UpdateTroopRevealer(Vector3(-1e30, 0, nan), -huge)
    fog:Update(2 ^ 31 - 1)
    waitFrames(20)
    fog:AddRectRevealer(Vector3(-1e30, 0, -1e30), Vector3(1e30, 0, 1e30), State.All, 8)
    waitUntil(function() return visible(0, 0) and visible(99, 99) end)
    fog:RemoveRevealers(8)
    fog:Update(0)
    waitUntil(function() return not visible(99, 99) end)
end)

case("after disposal the next Instance is a new facade with a new fog", function()
    fog:Dispose()
    equal(FOWLogicMgr.IsCreated(), false)
    fog:Dispose()
    local again = FOWLogicMgr.Instance
    assert(again ~= fog)
    again:Init(map.transform)
    render = map.transform:GetChild(map.transform.childCount - 1)
    again:AddTempRevealer(at(90, 10), 0.5, State.All, 1)
    waitUntil(function() return visible(90, 10) end)
    assert(not visible(10, 10))
    equal(select(2, texel(10, 10)), 0)
end)
