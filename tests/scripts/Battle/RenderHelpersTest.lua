local SceneObject, Object = Engine.SceneObject, Engine.Object
local red, blue, grey = Color(1, 0, 0, 1), Color(0, 0, 1, 1), Color(0.5, 0.5, 0.5, 1)
local white, green = Color(1, 1, 1, 1), Color(0, 1, 0, 0.5)

local resources = useResources {
    ["Assets/Fx/Glow.mat"] = [[{"shader": "Unlit", "properties": {"_TintColor": [0.5, 0.5, 0.5, 1]}}]],
    ["Assets/Fx/Burst.prefab"] = [==[{"components": [
            {"type": "ParticleColorModify", "particles": ["Sparks", "Smoke"], "meshRenders": ["Ring"]}],
        "children": [
            {"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnAwake": false, "startColor": [1, 1, 1, 1]}]},
            {"name": "Smoke", "components": [{"type": "ParticleSystem", "playOnAwake": false,
                "startColor": [[0, 0, 0, 1], [0, 1, 0, 0.5]]}]},
            {"name": "Ring", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer", "materials": ["Assets/Fx/Glow.mat"]}]}]}]==],
    ["Assets/Fx/Sorted.prefab"] = [[{"components": [{"type": "SpriteRenderer"},
        {"type": "MeshRendererOrder", "layerName": "Effects", "order": 7}]}]],
    ["Assets/Fx/Sector.prefab"] = [[{"components": [{"type": "SectorControl", "degree": 60}],
        "children": [{"name": "Fan", "components": [{"type": "MeshFilter"},
            {"type": "MeshRenderer", "materials": ["Assets/Fx/Glow.mat"]}]}]}]],
    ["Assets/Fx/Hooked.prefab"] = [[{"components": [{"type": "RoleControl", "modeRenderer": "Body",
            "hooks": [{"Name": "head", "Trf": "Head"}, {"Name": "hand", "Trf": "Hand"},
                      {"Name": "head", "Trf": "Hand"}, {"Name": "foot", "Trf": "Foot"}]}],
        "children": [{"name": "Head"}, {"name": "Hand"}, {"name": "Foot"},
            {"name": "Body", "components": [{"type": "MeshFilter"},
                {"type": "MeshRenderer", "materials": ["Assets/Fx/Glow.mat"]}]}]}]],
}

local function child(object, name)
    return object.transform:Find(name).gameObject
end

local function tint(renderer)
    return renderer.material:GetColor("_TintColor")
end

local function newMesh(name, color)
    local object = SceneObject.New(name)
    local renderer = object:AddComponent(Engine.MeshRenderer)
    renderer.sharedMaterial = Engine.Material.New(Engine.Shader.Find("Unlit"))
    renderer.material:SetColor("_TintColor", color)
    return renderer
end

case("a tint is put back to the colours from before the first one", function()
    local burst = resources:LoadGameObject("Assets/Fx/Burst.prefab")
    local modify = burst:GetComponent(ParticleColorModify)
    local sparks = child(burst, "Sparks"):GetComponent(Engine.ParticleSystem)
    local smoke = child(burst, "Smoke"):GetComponent(Engine.ParticleSystem)
    local ring = child(burst, "Ring"):GetComponent(Engine.MeshRenderer)
    equal(modify.particles.Length, 2)

    -- Before any tint, a reset leaves things as they started.
    modify:ResetColor()
    equal(sparks.startColor, white)
    equal(tint(ring), grey)

    modify:SetParticleColor(red)
    modify:SetParticleColor(blue)
    equal(sparks.startColor, blue)
    equal(smoke.startColor, blue)
    equal(tint(ring), blue)
    -- The ring's own material changed, not the one it shares with other effects.
    local twin = child(resources:LoadGameObject("Assets/Fx/Burst.prefab"), "Ring")
    equal(tint(twin:GetComponent(Engine.MeshRenderer)), grey)

    modify:ResetColor()
    equal(sparks.startColor, white)
    -- A range gives its upper end, which becomes its one colour.
    equal(smoke.startColor, green)
    equal(tint(ring), grey)
end)

case("entries that a script writes are remembered before their first tint", function()
    local burst = resources:LoadGameObject("Assets/Fx/Burst.prefab")
    local modify = burst:GetComponent(ParticleColorModify)
    local sparks = child(burst, "Sparks"):GetComponent(Engine.ParticleSystem)
    local ring = child(burst, "Ring"):GetComponent(Engine.MeshRenderer)
    local extra = newMesh("Extra", green)
    local later = newMesh("Later", red)
    local system = SceneObject.New("Fresh"):AddComponent(Engine.ParticleSystem)
    system.startColor = green

    modify.meshRenders = { ring, extra }
    modify.particles = { system, sparks }
    modify:SetParticleColor(blue)
    -- Changed behind its back after the first tint: the memory is from before it.
    extra.material:SetColor("_TintColor", white)
    modify.meshRenders = { ring, extra, later }
    modify:ResetColor()
    equal(tint(extra), green)
    equal(system.startColor, green)
    equal(tint(ring), grey)
    -- Never tinted, so never remembered: a reset leaves it alone.
    equal(tint(later), red)

    modify:SetParticleColor(white)
    later.material:SetColor("_TintColor", blue)
    modify:ResetColor()
    equal(tint(later), red)

    -- Empty and destroyed entries are passed by.
    Object.DestroyImmediate(extra.gameObject)
    Object.DestroyImmediate(system)
    modify.meshRenders = { extra, ring }
    modify.particles = nil
    modify:SetParticleColor(blue)
    modify:ResetColor()
    equal(tint(ring), grey)
    equal(sparks.startColor, white)
end)

case("a ring feeds its shader every frame, and a sector the material found at its start", function()
    local ringObject = SceneObject.New("Ring")
    local ring = ringObject:AddComponent(RingControl)
    local mesh = newMesh("Mesh", white)
    equal(ring.degree, 360)
    equal(ring.size, 1)
    ring.mesh = mesh
    WaitForNextFrame()
    local material = mesh.material
    equal(material:GetColor("_Color"), Color(0, 0, 0, 0))
    equal(material:GetFloat("_Degree"), 360)
    equal(material:GetFloat("_Size"), 0)

    ring:SetColor(red)
    ring:SetDegree(90)
    ring.size = 2.5
    WaitForNextFrame()
    equal(material:GetColor("_Color"), red)
    equal(material:GetFloat("_Degree"), 90)
    equal(material:GetFloat("_Size"), 1.5)
    ring.degree = 45
    ring.mesh = nil
    WaitForNextFrame()
    equal(material:GetFloat("_Degree"), 90)

    local sector = resources:LoadGameObject("Assets/Fx/Sector.prefab")
    WaitForNextFrame()
    local fan = child(sector, "Fan"):GetComponent(Engine.MeshRenderer)
    equal(fan.material:GetFloat("_Degree"), 60)
    sector:GetComponent(SectorControl).degree = 120
    WaitForNextFrame()
    equal(fan.material:GetFloat("_Degree"), 120)
    -- A sector without a mesh renderer does nothing.
    SceneObject.New("Bare"):AddComponent(SectorControl).degree = 5
    WaitForNextFrame()
end)

case("a follower takes its target's position, from its start, and stays put without one", function()
    local target = SceneObject.New("Target").transform
    target.position = Vector3(1, 2, 3)
    local follower = SceneObject.New("Follower")
    follower.transform.rotation = Quaternion.Euler(0, 90, 0)
    local follow = follower:AddComponent(PositionFollow)
    follow.targetTrf = target
    WaitForNextFrame()
    near(follower.transform.position, Vector3(1, 2, 3))
    near(follower.transform.eulerAngles, Vector3(0, 90, 0))
    target.position = Vector3(-4, 0, 0)
    WaitForNextFrame()
    near(follower.transform.position, Vector3(-4, 0, 0))

    follow.targetTrf = nil
    target.position = Vector3(9, 9, 9)
    WaitForNextFrame()
    near(follower.transform.position, Vector3(-4, 0, 0))
    Object.DestroyImmediate(target.gameObject)
    WaitForNextFrame()
end)

case("a unit model finds its hooks by name, up to a name that is taken twice", function()
    Test.ExpectError("'Hooked' has two hooks named 'head'")
    local model = resources:LoadGameObject("Assets/Fx/Hooked.prefab")
    local role = model:GetComponent(RoleControl)
    WaitForNextFrame()
    equal(role:GetHookTrf("head"), model.transform:Find("Head"))
    equal(role:GetHookTrf("hand"), model.transform:Find("Hand"))
    -- After the second "head" nothing was entered.
    equal(role:GetHookTrf("foot"), nil)
    equal(role:GetHookTrf("nobody"), nil)
    equal(role.hooks.Length, 4)
    near(role.hitColor, Color(0.5, 0.49, 0.49, 1))

    -- A new list waits for a new component.
    role.hooks = {}
    equal(role:GetHookTrf("hand"), model.transform:Find("Hand"))
end)

case("a hit flash lights the model for keepTime, and a second does not stop the first", function()
    local model = resources:LoadGameObject("Assets/Fx/Hooked.prefab")
    Test.ExpectError("two hooks")
    local role = model:GetComponent(RoleControl)
    local body = child(model, "Body"):GetComponent(Engine.MeshRenderer)
    role.keepTime = 0.1
    role:HitFlash()
    equal(body.material:GetFloat("_FresnelON"), 1)
    WaitForSeconds(0.06)
    role:HitFlash()
    WaitForSeconds(0.06)
    -- The first one's end turns it off, though the second runs on.
    equal(body.material:GetFloat("_FresnelON"), 0)
    WaitForSeconds(0.06)
    equal(body.material:GetFloat("_FresnelON"), 0)

    role:HitFlash()
    role:StopHitFlash()
    equal(body.material:GetFloat("_FresnelON"), 0)
    role:StopHitFlash()

    -- Without a renderer there is nothing to flash.
    role.modeRenderer = nil
    role:HitFlash()
    equal(body.material:GetFloat("_FresnelON"), 0)
end)

case("a renderer's sorting is set by its template's order when it wakes", function()
    local sorted = resources:LoadGameObject("Assets/Fx/Sorted.prefab")
    local renderer = sorted:GetComponent(Engine.SpriteRenderer)
    equal(renderer.sortingLayerName, "Effects")
    equal(renderer.sortingOrder, 7)
end)

case("destroyed parts and positions that are not numbers are passed over", function()
    local model = resources:LoadGameObject("Assets/Fx/Hooked.prefab")
    Test.ExpectError("two hooks")
    local role = model:GetComponent(RoleControl)
    role:HitFlash()
    Object.DestroyImmediate(child(model, "Body"))
    WaitForSeconds(0.15)
    role:HitFlash()
    role:StopHitFlash()

    local ring = SceneObject.New("Ring"):AddComponent(RingControl)
    ring.mesh = newMesh("Mesh", white)
    Object.DestroyImmediate(ring.mesh.gameObject)
    local target = SceneObject.New("Target").transform
    target.position = Vector3(0 / 0, 1, 0)
    local follower = SceneObject.New("Follower"):AddComponent(PositionFollow)
    follower.targetTrf = target
    WaitForNextFrame()
    equal(follower.transform.position.y, 1)
    Object.DestroyImmediate(target.gameObject)
    WaitForNextFrame()
end)
