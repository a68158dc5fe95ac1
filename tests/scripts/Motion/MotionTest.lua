local SceneObject = Engine.SceneObject

local resources = useResources {
    ["Assets/Clips/hop.anim"] = [[{"tracks": [
        {"path": "Body", "localPosition": [ [0, [0, 0, 0] ], [1, [0, 4, 0] ] ]}]}]],
    ["Assets/Clips/Frog.controller"] = [[{"parameters": {"hop": "Trigger"}, "states": [
        {"name": "Sit", "transitions": [{"to": "Hop", "when": ["hop"]}]},
        {"name": "Hop", "clip": "Assets/Clips/hop.anim"}]}]],
    ["Assets/Units/Frog.prefab"] = [[{"children": [{"name": "Body"}], "components": [
        {"type": "Animator", "controller": "Assets/Clips/Frog.controller"},
        {"type": "Animation", "clips": ["Assets/Clips/hop.anim"]}]}]],
    ["Assets/Pond/Bank.Asset"] = [[{"type": "NavMeshData",
        "floors": [ [ [0, 0, 0], [10, 0, 10] ] ]}]],
    ["Assets/Pond/Pond.prefab"] = [[{"components": [
        {"type": "NavMeshSurface", "data": "Assets/Pond/Bank.Asset"}]}]],
}

case("packed clips play through an animator, and by name", function()
    local frog = resources:LoadGameObject("Assets/Units/Frog.prefab")
    local body, animator = frog.transform:Find("Body"), frog:GetComponent(Engine.Animator)
    animator.enabled = false
    animator:SetTrigger("hop")
    animator:Advance(0)
    animator:Advance(0.5)
    assert(animator:GetCurrentStateInfo():IsName("Hop"))
    near(body.localPosition.y, 2)
    equal(animator.controller.animationClips[0], resources:LoadAnimationClip("Assets/Clips/hop.anim"))
    raises("finite", animator.Play, animator, "Hop", 0 / 0)

    local animation = frog:GetComponent(Engine.Animation)
    assert(animation:Play("hop") and not animation:Play("fly"))
    animation:GetState("hop").normalizedTime = 0.25
    animation:Sample()
    near(body.localPosition.y, 1)
    waitUntil(function() return not animation:IsPlaying() end)
    near(body.localPosition.y, 4)
end)

case("particles are read, changed and written back", function()
    local system = SceneObject.New("Smoke"):AddComponent(Engine.ParticleSystem)
    system.startLifetime, system.emissionRate = 3, 0
    system:Emit(2)
    local particles = system:GetParticles()
    local first = particles[0]
    equal(first.startLifetime, 3)
    first.remainingLifetime = 0.01
    system:SetParticles { first, particles[1] }
    waitFrames(2)
    equal(system.particleCount, 1)
end)

case("rays give a hit or nil", function()
    local wall = SceneObject.New("Wall")
    wall.transform.position = Vector3(5, 0, 0)
    local box, disc = wall:AddComponent(Engine.BoxCollider), wall:AddComponent(Engine.CircleCollider2D)
    local ray = Engine.Ray.New(Vector3.zero, Vector3.right)
    equal(Engine.Physics.Raycast(ray).collider, box)
    equal(Engine.Physics.Raycast(ray, 4), nil)
    equal(Engine.Physics.OverlapBox(Vector3.zero, Vector3(5, 1, 1)).Length, 1)
    equal(Engine.Physics2D.Raycast(Vector2.zero, Vector2.right).collider, disc)
end)

case("a level brings its navigation mesh along", function()
    equal(Engine.NavMesh.SamplePosition(Vector3.up, 2), nil)
    resources:LoadGameObject("Assets/Pond/Pond.prefab")
    near(Engine.NavMesh.SamplePosition(Vector3.up, 2).position, Vector3.zero, 0.01)
    equal(Engine.NavMesh.CalculatePath(Vector3.zero, Vector3(3, 0, 3)).Length, 2)
end)
