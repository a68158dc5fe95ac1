-- Plays the sample through as a player would, by the same calls that its buttons and the ground
-- make, and quits with 0 when all went as it should. The end-to-end test puts it into a copy of
-- the sample, whose own Main it starts first.
local UI = Engine.UI

local function waitUntil(what, condition)
    for _ = 1, 1500 do
        if condition() then
            return
        end
        WaitForNextFrame()
    end
    error("never happened: " .. what, 2)
end

local function click(button)
    local event = Engine.EventSystem.PointerEventData.New()
    button:OnPointerDown(event)
    button:OnPointerUp(event)
    button:OnPointerClick(event)
end

-- The names of the loaded bundles, in order.
local function bundles()
    local loaded, names = Engine.AssetBundle.GetAllLoaded(), {}
    for i = 0, loaded.Length - 1 do
        names[#names + 1] = loaded[i].name
    end
    table.sort(names)
    return table.concat(names, " ")
end

return function()
    local Session, Battle, Roster = Sample.Session, Sample.Battle, Sample.Roster
    waitUntil("the whole roster", function() return #Session.heroes == 1000 end)
    local view = Roster.View()
    -- A button takes no click in its first 0.3 s of game time.
    WaitForSeconds(0.5)

    -- The list recycles its rows: far down it shows the heroes of there, with their icons.
    view:SetPositionByIndex(600)
    WaitForNextFrame()
    local cell = view:CellAtIndex(601)
    assert(cell, "no row for hero 602")
    assert(cell.transform:Find("Icon"):GetComponent(UI.Image).sprite, "a row without its icon")
    assert(view:GetAllUsedCells().Count < 20)

    -- A dropped connection shows, and comes back by itself.
    click(Engine.SceneObject.Find("Drop link"):GetComponent(ButtonEx))
    waitUntil("the lost connection to show", function() return Session.status == "Connection lost" end)
    waitUntil("the connection to come back", Session.Online)
    print("The connection came back")

    local kept
    for round = 1, 2 do
        click(view:CellAtIndex(601).gameObject:GetComponent(ButtonEx))
        local unit = Battle.Unit()
        assert(unit, "the hero did not reach the field")

        Battle.WalkTo(Vector3(2, 0, 3))
        waitUntil("the walk to start", function() return unit:IsMoving() end)
        waitUntil("the walk to end", function() return not unit:IsMoving() end)
        local at = unit._transform.position
        assert((at - Vector3(2, 0, 3)).magnitude < 0.05, tostring(at))

        click(Battle.SkillButton())
        local health = Engine.SceneObject.Find("BattleHud/Bar/Golem/Health"):GetComponent(UI.Image)
        waitUntil("the bolt to hit", function() return health.fillAmount < 1 end)
        print(("Round %d: the bolt hit, health %s"):format(round, tostring(health.fillAmount)))
        WaitForSeconds(1.2)

        -- The second time a bolt is still in flight when the hero leaves.
        if round == 2 then
            click(Battle.SkillButton())
            WaitForSeconds(0.3)
        end
        click(Engine.SceneObject.Find("BattleHud/Bar/Back"):GetComponent(ButtonEx))
        WaitForNextFrame()
        WaitForNextFrame()
        assert(not Battle.Unit())
        -- What the field and its units were loaded from goes; what the host's caches and pools
        -- keep for the next battle stays, the same after every round.
        local left = bundles()
        for _, own in ipairs { "assets/battle.bundle", "assets/battle/units.bundle",
            "assets/battle/materials.bundle", "assets/art/battle.bundle" } do
            assert(not left:find(own, 1, true), own .. " stayed")
        end
        assert(left == (kept or left), left .. " after this round, " .. tostring(kept) .. " before")
        kept = left
    end
    -- The widget screens.
    -- A felled golem pays when the hero leaves: coins fly to the counter, which counts up and
    -- widens with its number.
    local counter, _, gold = Sample.Reward.Counter()
    local width = counter.sizeDelta.x
    click(view:CellAtIndex(601).gameObject:GetComponent(ButtonEx))
    for _ = 1, 8 do
        click(Battle.SkillButton())
        WaitForSeconds(0.45)
    end
    WaitForSeconds(1)
    click(Engine.SceneObject.Find("BattleHud/Bar/Back"):GetComponent(ButtonEx))
    local flying = Engine.SceneObject.Find("UI/CanvasForward").transform
    waitUntil("the coins to fly", function() return flying.childCount > 0 end)
    waitUntil("the counter to count up", function() return select(3, Sample.Reward.Counter()) > gold end)
    waitUntil("the coins to arrive", function() return flying.childCount == 0 end)
    waitUntil("the whole reward", function() return select(3, Sample.Reward.Counter()) == gold + 150 end)
    assert(counter.sizeDelta.x > width, "the counter kept its width")
    print(("The reward came: %d gold, the counter %g wide"):format(gold + 150, counter.sizeDelta.x))

    print("Played through in " .. Engine.Time.frameCount .. " frames")
    Engine.Application.Quit(0)
end
