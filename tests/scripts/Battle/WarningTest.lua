local SceneObject, Object = Engine.SceneObject, Engine.Object

-- A fan and a plain area that draw "_Color" times "_Alpha" with one shared material, and a prop
-- that draws with it too.
local resources = useResources({
    ["Assets/Fx/Warning.shader"] = [[
@shader Test/Warning
@color _Color 1 1 1 1
@float _Alpha 1
@float _Angle 0
@pass
@cull off
@fragment
void main() {
    o_Color = vec4(_Color.rgb * _Alpha, 1.0);
}]],
    ["Assets/Fx/Warning.mat"] = '{"shader": "Assets/Fx/Warning.shader"}',
    ["Assets/Fx/Fan.prefab"] = [=[{"name": "Fan", "components": [
        {"type": "MeshFilter", "mesh": "builtin/Meshes/Quad.mesh"},
        {"type": "MeshRenderer", "materials": ["Assets/Fx/Warning.mat"]},
        {"type": "WarningFan", "renderers": ["."], "colors": [[1, 0, 0], [0, 0, 1]],
         "warningCurve": [[0, 0], [1, 1]], "left": "Left", "right": "Right"}],
        "children": [{"name": "Left"}, {"name": "Right"}]}]=],
    ["Assets/Fx/Area.prefab"] = [=[{"name": "Area", "components": [
        {"type": "MeshFilter", "mesh": "builtin/Meshes/Quad.mesh"},
        {"type": "MeshRenderer", "materials": ["Assets/Fx/Warning.mat"]},
        {"type": "WarningArea", "renderers": ["."], "colors": ["#00ff00"], "duration": 0.09,
         "warningCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}]=],
    ["Assets/Fx/Flash.prefab"] = [=[{"name": "Flash", "components": [
        {"type": "MeshFilter", "mesh": "builtin/Meshes/Quad.mesh"},
        {"type": "MeshRenderer", "materials": ["Assets/Fx/Warning.mat"]},
        {"type": "WarningArea", "renderers": ["."], "duration": 0,
         "warningCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}]=],
    ["Assets/Fx/Prop.prefab"] = [=[{"name": "Prop", "components": [
        {"type": "MeshFilter", "mesh": "builtin/Meshes/Quad.mesh"},
        {"type": "MeshRenderer", "materials": ["Assets/Fx/Warning.mat"]}]}]=],
})

Test.OpenScreen(64, 64)
local camera = SceneObject.New("Camera"):AddComponent(Engine.Camera)
camera.transform.position = Vector3(0, 0, -10)
camera.orthographic, camera.orthographicSize = true, 2

local function load(name)
    local object = resources:LoadGameObject("Assets/Fx/" .. name .. ".prefab")
    return object, object:GetComponent(Engine.MeshRenderer)
end

-- What the marker's block holds now.
local function blockOf(renderer)
    local block = Engine.MaterialPropertyBlock.New()
    renderer:GetPropertyBlock(block)
    return block
end

case("a fan under a moved parent is placed, turned and scaled in world and in local space", function()
    local parent = SceneObject.New("Parent").transform
    parent.position, parent.eulerAngles, parent.localScale = Vector3(10, 0, 0), Vector3(0, 90, 0), Vector3(2, 2, 2)
    local object, renderer = load("Fan")
    object.transform:SetParent(parent, false)
    local fan = object:GetComponent(WarningArea)
    assert(fan, "a fan answers as a warning area")

    fan:CreateWarning(1, Vector3(1, 0, 2), 0.5, Vector3(1, 0, 7), 90)
    near(object.transform.position, Vector3(1, 0, 2))
    near(object.transform.forward, Vector3.forward)
    near(object.transform.localScale, Vector3(0.5, 0.5, 0.5))
    near(object.transform.lossyScale, Vector3(1, 1, 1))
    local left, right = object.transform:Find("Left"), object.transform:Find("Right")
    near(left.localEulerAngles.y, 315, 1e-3)
    near(right.localEulerAngles.y, 45, 1e-3)
    near(left.forward, Vector3(-1, 0, 1).normalized)
    near(right.forward, Vector3(1, 0, 1).normalized)
    equal(blockOf(renderer):GetFloat("_Angle"), 45)
    equal(blockOf(renderer):GetColor("_Color"), Color.red)

    -- In local space the same point lies in the parent's frame; the look-at point stays a world one.
    fan:CreateWarning(2, Vector3(1, 0, 2), 1, Vector3(0, 0, 100), 60, false)
    near(object.transform.localPosition, Vector3(1, 0, 2))
    near(object.transform.position, parent:TransformPoint(Vector3(1, 0, 2)))
    near(object.transform.forward, (Vector3(0, 0, 100) - object.transform.position).normalized)
    near(right.localEulerAngles.y, 30, 1e-3)
    equal(blockOf(renderer):GetColor("_Color"), Color.blue)
end)

case("the marker takes its palette colour through its block while others keep the material's", function()
    local fanObject, fanRenderer = load("Fan")
    local prop, propRenderer = load("Prop")
    equal(fanRenderer.sharedMaterial, propRenderer.sharedMaterial)
    prop.transform.position = Vector3(1, 0, 0)
    local fan = fanObject:GetComponent(WarningArea)
    local function show(index)
        fan:CreateWarning(index, Vector3(-1, 0, 0), 1, Vector3(-1, 0, 10), 0, true, false)
        return colorAt(camera, -1, 0), colorAt(camera, 1, 0)
    end
    local marker, other = show(1)
    equal(marker, Color.red)
    equal(other, Color.white)
    -- Index 0 and one past the end leave the colour as it was.
    for _, index in ipairs({ 0, 3, -1 }) do
        marker, other = show(index)
        equal(marker, Color.red)
        equal(other, Color.white)
    end
    marker = show(2)
    equal(marker, Color.blue)
    equal(propRenderer.sharedMaterial:GetColor("_Color"), Color.white)
    Object.Destroy(fanObject)
    Object.Destroy(prop)
end)

case("the pulse follows its curve and restarts after each duration; a stopped one keeps its alpha", function()
    local object, renderer = load("Area")
    local area = object:GetComponent(WarningArea)
    area:CreateWarning(1, Vector3(0, 0, 5), 1, Vector3(0, 0, 10), 0)
    -- Pulses of 0.09 s in frames of 0.02 s: the fifth frame passes the end, and the sixth starts
    -- again.
    local alphas = {}
    for frame = 1, 12 do
        WaitForNextFrame()
        alphas[frame] = ("%.2f"):format(blockOf(renderer):GetFloat("_Alpha"))
    end
    equal(table.concat(alphas, " "),
        "0.00 0.22 0.44 0.67 0.89 0.00 0.22 0.44 0.67 0.89 0.00 0.22")
    area:StopWarning()
    waitFrames(3)
    equal(("%.2f"):format(blockOf(renderer):GetFloat("_Alpha")), alphas[12])
    Object.Destroy(object)
end)

case("a marker without curve, renderers or palette pulses and colours nothing", function()
    local area = SceneObject.New("Bare"):AddComponent(WarningArea)
    area:CreateWarning(1, Vector3.zero, 1, Vector3.forward, 30)
    waitFrames(2)
    local object, renderer = load("Area")
    local warned = object:GetComponent(WarningArea)
    -- A zero, a negative and a NaN radius; no time passes in a frame.
    Engine.Time.timeScale = 0
    for _, radius in ipairs({ 0, -2, 0 / 0 }) do
        warned:CreateWarning(1, Vector3(0 / 0, 0, 0), radius, Vector3(0, 0 / 0, 0), 0 / 0)
        WaitForNextFrame()
    end
    -- A pulse of no length stands at its end.
    local _, flash = load("Flash")
    waitFrames(1)
    equal(blockOf(flash):GetFloat("_Alpha"), 0)
    flash.gameObject:GetComponent(WarningArea):CreateWarning(0, Vector3.zero, 1, Vector3.forward, 0)
    waitFrames(2)
    equal(blockOf(flash):GetFloat("_Alpha"), 1)
    Engine.Time.timeScale = 1
    waitFrames(1)
    equal(blockOf(flash):GetFloat("_Alpha"), 1)
    Object.Destroy(flash.gameObject)
    Object.Destroy(object)
    warned:StopWarning()
    waitFrames(1)
    raises("null reference", warned.StopWarning, warned)
end)

case("a range area colours the shared material of its renderers, for everyone that draws with it", function()
    local object, renderer = load("Prop")
    local _, other = load("Prop")
    local range = object:AddComponent(SkillRangeArea)
    range.renderers, range.colors, range.colorIndex = { renderer }, { Color.green, Color.blue }, 2
    WaitForNextFrame()
    equal(other.sharedMaterial:GetColor("_Color"), Color.blue)
    for _, index in ipairs({ 0, 3 }) do
        range:SetColor(index)
        equal(other.sharedMaterial:GetColor("_Color"), Color.blue)
    end
    range:SetColor(1)
    equal(other.sharedMaterial:GetColor("_Color"), Color.green)
    range.renderers, range.colors = nil, nil
    range:SetColor(1)
    range.renderers, range.colors = { renderer, nil }, { Color.white }
    Object.DestroyImmediate(renderer)
    range:SetColor(1)
    equal(other.sharedMaterial:GetColor("_Color"), Color.green)
end)

case("a hurt point holds what the scripts give it", function()
    local point = SceneObject.New("Unit"):AddComponent(SkillHurtPoint)
    point.hurtPoint, point.hurtRange = point.transform, 0.5
    equal(point.hurtPoint, point.transform)
    equal(point.hurtRange, 0.5)
end)
