local SceneObject = Engine.SceneObject

local resources = useResources {
    ["Assets/City/Still.anim"] = [[{"tracks": []}]],
    ["Assets/City/Walker.controller"] = [[{"parameters": {"moving": "Bool", "orientation": "Float", "moveType": "Float"},
        "states": [{"name": "Stand", "clip": "Assets/City/Still.anim"}]}]],
    ["Assets/City/Walker.prefab"] = [[{"components": [{"type": "Animator", "controller": "Assets/City/Walker.controller"}],
        "children": [{"name": "Body", "components": [{"type": "SpriteRenderer"}]},
                     {"name": "Shadow", "position": [0, -1, 0], "components": [{"type": "MeshRenderer"}]}]}]],

    ["Assets/City/Folk.controller"] = [[{"parameters": {},
        "states": [{"name": "Stand", "clip": "Assets/City/Still.anim"}, {"name": "Wave", "clip": "Assets/City/Still.anim"},
                   {"name": "Greet", "clip": "Assets/City/Still.anim"}]}]],
    ["Assets/City/Square.prefab"] = [[{"components": [
            {"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]},
            {"type": "AnimationTrigger", "idleAnimations": [{"stateName": "Wave", "minTime": 0.3, "maxTime": 0.3}],
             "enterTriggerAnimation": {"stateName": "Greet", "minTime": 0.5, "maxTime": 0.5}}],
        "children": [{"name": "Baker", "components": [{"type": "Animator", "controller": "Assets/City/Folk.controller"}]},
                     {"name": "Smith", "components": [{"type": "Animator", "controller": "Assets/City/Folk.controller"}]}]}]],

    ["Assets/City/Sign.prefab"] = [[{"children": [{"name": "Board", "components": [{"type": "Delay", "delayTime": 0.2}],
        "children": [{"name": "Paint"}]}]}]],
    ["Assets/City/Banner.prefab"] = [[{"components": [{"type": "DelayShow", "delayTime": 0.1}],
        "children": [{"name": "Cloth", "active": false}, {"name": "Pole", "active": false}]}]],
    ["Assets/City/Mill.prefab"] = [[{"components": [{"type": "AutoRotate"}, {"type": "BuildingLayer", "sortingOrder": 7}],
        "children": [{"name": "Sails", "components": [{"type": "SpriteRenderer"}]}]}]],

    ["Assets/City/Cube.mesh"] = [[{"primitive": "Cube"}]],
    ["Assets/City/House.prefab"] = [[{"components": [{"type": "MeshFilter", "mesh": "Assets/City/Cube.mesh"},
        {"type": "MeshRenderer"}, {"type": "BuildingNode"}]}]],
    ["Assets/City/Birds.prefab"] = [[{"components": [{"type": "ParticleSystem", "playOnAwake": false, "emissionRate": 50},
        {"type": "BirdController"}]}]],
    ["Assets/City/Clouds.prefab"] = [[{"components": [{"type": "ParticleSystem", "playOnAwake": false, "emissionRate": 0},
        {"type": "CloudController", "fadeTime": 2}]}]],
}

Test.OpenScreen(160, 80)
local camera = SceneObject.New("Main Camera")
camera.tag = "MainCamera"
camera.transform.position = Vector3(0, 0, -10)
camera:AddComponent(Engine.Camera)

local function spawn(name, position)
    local go = resources:LoadGameObject("Assets/City/" .. name .. ".prefab")
    go.transform.position = position or Vector3(0, 0, 0)
    return go
end

local function walker()
    local people = CityPeopleController.New()
    people:SetGameObject(spawn("Walker"))
    return people
end

-- The state of each animator under `go`, in order.
local function states(go)
    local seen = {}
    for i = 0, go.transform.childCount - 1 do
        local info = go.transform:GetChild(i):GetComponent(Engine.Animator):GetCurrentStateInfo()
        for _, name in ipairs { "Stand", "Wave", "Greet" } do
            if info:IsName(name) then
                seen[#seen + 1] = name
            end
        end
    end
    return table.concat(seen, " ")
end

case("a character binds its parts, and walks to its target in whole frames, landing on it", function()
    local people = walker()
    equal(people._spriteTrans, people._go.transform:Find("Body"))
    equal(people._shadow.transform.localPosition, Vector3(0, 0, 0.03))
    equal(people.moveType, -1)
    equal(people.isMoving, false)
    people:SetProperty(false, 1, 0.01)

    equal(people:MoveTo(Vector3(1.25, 0, 0), 3, 5), true)
    equal(people.moveSpeed, 5)
    equal(people._animator:GetFloat("orientation"), 2)
    equal(people._sprite.flipX, true)
    equal(people._animator:GetBool("moving"), true)
    equal(people._animator:GetFloat("moveType"), 3)
    local steps = 0
    while people:UpdateMove() do
        steps = steps + 1
        assert(people._transform.position.x <= 1.25)
        WaitForNextFrame()
    end
    -- 0.1 a frame: twelve whole steps, then the rest of the way.
    equal(steps, 13)
    equal(people._transform.position, Vector3(1.25, 0, 0))
    equal(people:UpdateMove(), false)

    -- Within the stopping distance it neither turns nor walks.
    people:SetProperty(false, 1, 1)
    people:SetMoveState(false, 3)
    equal(people:MoveTo(Vector3(0.75, 0, 0), 1, 9), false)
    equal(people._sprite.flipX, true)
    equal(people.isMoving, false)
    equal(people.moveSpeed, 1)
end)

case("the facing index and the mirror, in eight directions", function()
    local people = walker()
    local cases = {
        { Vector3(0, 0, 1), 0, false }, { Vector3(1, 0, 1), 1, true }, { Vector3(1, 0, 0), 2, true },
        { Vector3(1, 0, -1), 3, true }, { Vector3(0, 0, -1), 4, false }, { Vector3(-1, 0, -1), 3, false },
        { Vector3(-1, 0, 0), 2, false }, { Vector3(-1, 0, 1), 1, false }, { Vector3(0.2, 0, 1), 0, false },
        { Vector3(0, 5, 0), 2, false }, { Vector3(0, 0, 0), 0, false },
        -- No direction at all: ahead.
        { Vector3(math.huge, 0, math.huge), 0, false },
    }
    for _, each in ipairs(cases) do
        people:LookAt(people._transform.position + each[1])
        equal(people._animator:GetFloat("orientation"), each[2])
        equal(people._sprite.flipX, each[3])
    end
end)

case("the animator hears of a change of move state only, and of the kind unless the move is simple", function()
    local people = walker()
    local animator = people._animator
    people:SetMoveState(true, 2)
    animator:SetBool("moving", false)
    people:SetMoveState(true, 2)
    equal(animator:GetBool("moving"), false)
    people:SetMoveState(true)
    equal(animator:GetBool("moving"), true)
    equal(animator:GetFloat("moveType"), 0)

    people:SetProperty(true, 1, 0.1)
    people:SetMoveState(false, 4)
    equal(people.moveType, 4)
    equal(animator:GetFloat("moveType"), 0)

    people:PlayAnimation("moving")
    equal(animator:GetBool("moving"), true)
    people:StopAnimation("moving")
    equal(animator:GetBool("moving"), false)
    people:SetColor(Color(1, 0, 0, 0.5))
    equal(people._sprite.color, Color(1, 0, 0, 0.5))
    people:SetSpriteRenderQueue(3100)
    people:SetShadowRenderQueue(3090)
    equal(people._sprite.material.renderQueue, 3100)
    equal(people._shadow.material.renderQueue, 3090)
    raises("read-only", function() people.isMoving = true end)
end)

case("a character without animator, sprite or shadow leaves them out; after Destroy it is gone", function()
    local people = CityPeopleController.New()
    raises("null reference", people.UpdateMove, people)
    people:SetGameObject(nil)
    equal(people._go, nil)

    local bare = SceneObject.New("Bare")
    people:SetGameObject(bare)
    equal(people._animator, nil)
    people:SetProperty(false, 50, 0)
    equal(people:MoveTo(Vector3(0, 0, 1), 1, 50), true)
    equal(people:UpdateMove(), true)
    equal(bare.transform.position, Vector3(0, 0, 1))
    people:LookAt(Vector3(1, 0, 0))
    people:SetMoveState(false)
    people:SetColor(Color(0, 0, 0, 1))
    people:PlayAnimation("moving")
    people:SetSpriteRenderQueue(3000)
    people:SetShadowRenderQueue(3000)

    people:Destroy()
    equal(people._go, nil)
    equal(people._transform, nil)
    people:Destroy()
    WaitForNextFrame()
    equal(Engine.Object.IsAlive(bare), false)
    local calls = {
        UpdateMove = {}, SetMoveState = { false }, SetColor = { Color(1, 1, 1, 1) }, PlayAnimation = { "moving" },
        StopAnimation = { "moving" }, SetSpriteRenderQueue = { 1 }, SetShadowRenderQueue = { 1 },
    }
    for call, arguments in pairs(calls) do
        raises("null reference", people[call], people, unpack(arguments))
    end
    raises("null reference", people.MoveTo, people, Vector3(1, 0, 0), 1, 1)
    raises("null reference", people.LookAt, people, Vector3(1, 0, 0))

    -- One whose object someone else destroyed is as good as unbound.
    local walking = walker()
    Engine.Object.Destroy(walking._go)
    WaitForNextFrame()
    raises("null reference", walking.UpdateMove, walking)
end)

case("an AutoDestroyer counts its life down in game time, and the scripts may lengthen it", function()
    local go = SceneObject.New("Spark")
    local destroyer = go:AddComponent(AutoDestroyer)
    destroyer.lifeTime = 0.09
    waitFrames(2)
    assert(destroyer.lifeTime < 0.09 and destroyer.lifeTime > 0, destroyer.lifeTime)
    destroyer.lifeTime = 0.2
    waitFrames(5)
    equal(Engine.Object.IsAlive(go), true)
    local frames = 0
    while Engine.Object.IsAlive(go) do
        frames = frames + 1
        WaitForNextFrame()
    end
    -- 0.1 s left: five frames' updates, then the end of the frame in which it ran out.
    assert(frames >= 5 and frames <= 7, frames)
end)

case("a Delay shows its object again while a parent hides it, and not at all once it is gone", function()
    local sign = spawn("Sign")
    local board = sign.transform:Find("Board").gameObject
    WaitForNextFrame()
    equal(board.activeSelf, false)
    sign:SetActive(false)
    WaitForSeconds(0.1)
    equal(board.activeSelf, false)
    WaitForSeconds(0.15)
    equal(board.activeSelf, true)
    equal(board.activeInHierarchy, false)
    sign:SetActive(true)
    equal(sign.transform:Find("Board/Paint").gameObject.activeInHierarchy, true)

    local other = spawn("Sign")
    WaitForNextFrame()
    Engine.Object.Destroy(other)
    WaitForSeconds(0.3)
end)

case("a DelayShow shows the first child after real time, whatever the time scale", function()
    Engine.Time.timeScale = 0.1
    local banner = spawn("Banner")
    waitFrames(3)
    equal(banner.transform:Find("Cloth").gameObject.activeSelf, false)
    waitFrames(4)
    Engine.Time.timeScale = 1
    equal(banner.transform:Find("Cloth").gameObject.activeSelf, true)
    equal(banner.transform:Find("Pole").gameObject.activeSelf, false)
end)

case("the main character's entry greets, stops the idle picks, and its exit lets them go on", function()
    local square = spawn("Square", Vector3(20, 0, 0))
    WaitForNextFrame()
    equal(states(square), "Wave Wave")

    local hero = SceneObject.New("Hero")
    hero:AddComponent(Engine.SphereCollider)
    hero.transform.position = Vector3(20, 0, 0)
    waitFrames(5)
    equal(states(square), "Wave Wave")
    hero.transform.position = Vector3(30, 0, 0)
    waitFrames(5)

    hero.tag = "MainRole"
    hero.transform.position = Vector3(20.5, 0, 0)
    waitFrames(5)
    equal(states(square), "Greet Greet")
    -- Inside, the idle timers wait.
    WaitForSeconds(1)
    equal(states(square), "Greet Greet")

    hero.transform.position = Vector3(30, 0, 0)
    WaitForSeconds(0.3)
    equal(states(square), "Greet Greet")
    WaitForSeconds(0.4)
    equal(states(square), "Wave Wave")
end)

case("a mill turns a fixed angle each frame, and its renderers take the building's order", function()
    local mill = spawn("Mill")
    equal(mill.transform:Find("Sails"):GetComponent(Engine.SpriteRenderer).sortingOrder, 7)
    WaitForNextFrame()
    local before = mill.transform.localEulerAngles.z
    waitFrames(3)
    near((mill.transform.localEulerAngles.z - before) % 360, 30, 1e-3)
end)

case("a BuildingNode knows whether a camera sees its building", function()
    local house = spawn("House")
    local node = house:GetComponent(BuildingNode)
    waitFrames(2)
    equal(node.IsVisible, true)
    house.transform.position = Vector3(0, 0, -20)
    waitFrames(2)
    equal(node.IsVisible, false)
    raises("read-only", function() node.IsVisible = true end)
end)

case("birds take off once, the first time they come near the middle of the screen", function()
    local birds = spawn("Birds", Vector3(4, 0, 0))
    local system = birds:GetComponent(Engine.ParticleSystem)
    waitFrames(2)
    equal(system.isPlaying, false)
    birds.transform.position = Vector3(0.5, 0.5, 0)
    WaitForNextFrame()
    equal(system.isPlaying, true)
    system:Stop()
    system:Clear()
    birds.transform.position = Vector3(4, 0, 0)
    waitFrames(2)
    birds.transform.position = Vector3(0, 0, 0)
    waitFrames(2)
    equal(system.isPlaying, false)
end)

case("clouds off the screen fade within fadeTime; those on it, or nearly spent, are left alone", function()
    local clouds = spawn("Clouds")
    local system = clouds:GetComponent(Engine.ParticleSystem)
    local function particle(x, life)
        local each = Engine.Particle.New()
        each.position, each.remainingLifetime, each.startLifetime = Vector3(x, 0, 0), life, 10
        return each
    end
    -- Local positions: the system's own moves them.
    clouds.transform.position = Vector3(-1, 0, 0)
    system:SetParticles({ particle(1, 9), particle(40, 9), particle(40, 1.5) })
    system:Play()
    WaitForNextFrame()
    local live = system:GetParticles()
    assert(live[0].remainingLifetime > 8, live[0].remainingLifetime)
    assert(live[1].remainingLifetime <= 2 and live[1].remainingLifetime > 1.9, live[1].remainingLifetime)
    assert(live[2].remainingLifetime < 1.5, live[2].remainingLifetime)
end)

case("a line follows its two ends, and has no points while one is missing", function()
    local go = SceneObject.New("Road")
    local line = go:AddComponent(Engine.LineRenderer)
    local controller = go:AddComponent(LineController)
    local from, to = SceneObject.New("From").transform, SceneObject.New("To").transform
    controller.source, controller.target = from, to
    from.position, to.position = Vector3(-1, 0, 0), Vector3(2, 1, 0)
    WaitForNextFrame()
    equal(line.positionCount, 2)
    equal(line:GetPosition(0), Vector3(-1, 0, 0))
    equal(line:GetPosition(1), Vector3(2, 1, 0))
    to.position = Vector3(3, 1, 0)
    WaitForNextFrame()
    equal(line:GetPosition(1), Vector3(3, 1, 0))
    equal(controller.target, to)
    Engine.Object.Destroy(to.gameObject)
    waitFrames(2)
    equal(line.positionCount, 0)
end)
