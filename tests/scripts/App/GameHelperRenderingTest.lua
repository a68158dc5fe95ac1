local SceneObject, Material, Shader = Engine.SceneObject, Engine.Material, Engine.Shader

-- root (nothing of its own)
--   lit: a renderer on a shared material
--     smoke: a particle system
--   hidden (inactive): a renderer on the same material, and a particle system
local function makeTree()
    local shared = Material.New(Shader.Find("Unlit"))
    local root = SceneObject.New("Root")
    local lit = SceneObject.New("Lit", root.transform)
    lit:AddComponent(Engine.MeshRenderer).sharedMaterial = shared
    local smoke = SceneObject.New("Smoke", lit.transform):AddComponent(Engine.ParticleSystem)
    local hidden = SceneObject.New("Hidden", root.transform)
    hidden:AddComponent(Engine.MeshRenderer).sharedMaterial = shared
    local hiddenSmoke = hidden:AddComponent(Engine.ParticleSystem)
    hidden:SetActive(false)
    return {
        root = root, shared = shared, smoke = smoke, hiddenSmoke = hiddenSmoke,
        lit = lit:GetComponent(Engine.MeshRenderer), hidden = hidden:GetComponent(Engine.MeshRenderer),
    }
end

case("layers and orders change on the active renderers' objects", function()
    local tree = makeTree()
    GameHelper.SetLayerSortingOrder(tree.root, 5, 7)
    equal(tree.root.layer, 0)
    equal(tree.lit.gameObject.layer, 5)
    equal(tree.lit.sortingOrder, 7)
    equal(tree.smoke.sortingOrder, 7)
    equal(tree.hidden.gameObject.layer, 0)
    equal(tree.hidden.sortingOrder, 0)

    GameHelper.SetRenderLayer(tree.root, 6)
    equal(tree.root.layer, 6)
    equal(tree.smoke.gameObject.layer, 6)
    equal(tree.hidden.gameObject.layer, 0)
    GameHelper.SetRenderSortingOrder(tree.root, -2)
    equal(tree.lit.sortingOrder, -2)
    equal(tree.hidden.sortingOrder, 0)

    raises("outside 0 to 31", GameHelper.SetRenderLayer, tree.root, 32)
    equal(tree.root.layer, 6)
    equal(tree.lit.gameObject.layer, 6)
end)

case("materials change on copies, and the shared one stays as it was", function()
    local tree = makeTree()
    local transparent, queue = Shader.Find("Unlit/Transparent"), tree.shared.renderQueue
    GameHelper.SetShader(tree.root, transparent)
    GameHelper.SetRenderQueue(tree.root, 3100)
    GameHelper.SetRendersColor(tree.root, Color(1, 0, 0, 1), "_Color")
    GameHelper.SetRendersAlpha(tree.root, 0.5, "_Color")
    local tint = Shader.PropertyToID("_Tint")
    GameHelper.SetRendersColorByID(tree.root, Color(0, 0, 1, 1), tint)
    GameHelper.SetRendersAlphaByID(tree.root, 0.25, tint)

    local own = tree.lit.sharedMaterial
    assert(own ~= tree.shared)
    equal(own.shader, transparent)
    equal(own.renderQueue, 3100)
    equal(own:GetColor("_Color"), Color(1, 0, 0, 0.5))
    equal(own:GetColor(tint), Color(0, 0, 1, 0.25))
    equal(tree.smoke.sharedMaterial.shader, transparent)

    equal(tree.shared.shader, Shader.Find("Unlit"))
    equal(tree.shared.renderQueue, queue)
    equal(tree.shared.color, Color.white)
    equal(tree.hidden.sharedMaterial, tree.shared)
end)

case("particle colours are single colours; sizes reach inactive systems too", function()
    local tree = makeTree()
    GameHelper.SetPaticaleScale(tree.root, 3)
    equal(tree.smoke.startSize, 3)
    equal(tree.hiddenSmoke.startSize, 3)

    GameHelper.SetParticleSystemColor(tree.root, Color.green, false)
    equal(tree.smoke.startColor, Color.white)
    GameHelper.SetParticleSystemColor(tree.root, Color.green, true)
    equal(tree.smoke.startColor, Color.green)
    equal(tree.hiddenSmoke.startColor, Color.white)

    GameHelper.SetParticleSystemAlpha(tree.smoke.gameObject, 0.25, false)
    equal(tree.smoke.startColor, Color(0, 1, 0, 0.25))
    GameHelper.SetParticleSystemAlpha(tree.hiddenSmoke.gameObject, 0.5, true)
    equal(tree.hiddenSmoke.startColor, Color(1, 1, 1, 0.5))
end)

case("globals and render settings are set as given", function()
    GameHelper.SetShaderGlobalFloat("_Wind", 2)
    equal(Shader.GetGlobalFloat("_Wind"), 2)
    GameHelper.SetShaderGlobalFloatByID(Shader.PropertyToID("_Wind"), 3)
    equal(Shader.GetGlobalFloat("_Wind"), 3)

    local sky, equator, ground, fog = Color(0.1, 0.2, 0.3, 1), Color.red, Color.green, Color.blue
    GameHelper.ChangeRenderSettings(Engine.AmbientMode.Trilight, sky, equator, ground, fog, 4, 40)
    local settings = Engine.RenderSettings
    equal(settings.ambientMode, Engine.AmbientMode.Trilight)
    equal(settings.ambientSkyColor, sky)
    equal(settings.ambientEquatorColor, equator)
    equal(settings.ambientGroundColor, ground)
    equal(settings.fogColor, fog)
    equal(settings.fogStartDistance, 4)
    equal(settings.fogEndDistance, 40)
end)

case("a missing or destroyed object changes nothing", function()
    local dead = SceneObject.New("Dead")
    Engine.Object.DestroyImmediate(dead)
    for _, object in ipairs({ false, dead }) do
        object = object or nil
        GameHelper.SetShader(object, Shader.Find("Unlit"))
        GameHelper.SetRenderQueue(object, 1)
        GameHelper.SetLayerSortingOrder(object, 1, 1)
        GameHelper.SetRenderSortingOrder(object, 1)
        GameHelper.SetRenderLayer(object, 1)
        GameHelper.SetPaticaleScale(object, 1)
        GameHelper.SetRendersColorByID(object, Color.red, 1)
        GameHelper.SetRendersAlphaByID(object, 1, 1)
        GameHelper.SetRendersColor(object, Color.red, "_Color")
        GameHelper.SetRendersAlpha(object, 1, "_Color")
        GameHelper.SetParticleSystemColor(object, Color.red, true)
        GameHelper.SetParticleSystemAlpha(object, 1, true)
    end
end)
