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

-- The scene object that a tap at a screen point reaches first.
local function hit(x, y)
    local found = Engine.EventSystem.EventSystem.RaycastAll(Vector2(x, y))
    return found.Length > 0 and found[0].gameObject
end

local function middleOf(rect)
    local corners = rect:GetWorldCorners()
    return (corners[0] + corners[2]) / 2
end

-- The colour that a frame shows at a point of the world, through the main camera.
local function colorAt(point)
    WaitForEndOfFrame()
    local screen, pixel = Engine.Camera.main:WorldToScreenPoint(point), Engine.Texture2D.New(1, 1)
    pixel:ReadPixels(Engine.Rect.New(screen.x, screen.y, 1, 1))
    return pixel:GetPixel(0, 0)
end

-- The light of the training field just entered, as its ground and its golem show it.
local function fieldLight()
    WaitForNextFrame()
    local ground, golem = colorAt(Vector3(-3, 0, 1)), colorAt(Vector3(0, 1, 4.5))
    return { ground = ground, golem = golem,
        text = ("ground %s, golem %s"):format(tostring(ground), tostring(golem)) }
end

-- The first text on show under `root` that holds a word of English: names (the heroes', the
-- languages'), markup and emoji tags are no words, and nor is what the players said in the chat's
-- lines.
local function englishUnder(root)
    local names = {}
    for _, hero in ipairs(Sample.Session.heroes) do
        names[hero.name] = true
    end
    names.English = true
    local lines = Engine.SceneObject.Find("UI/Canvas/Roster/ChatPanel/Lines")
    local texts = root:GetComponentsInChildren(UI.TextGraphic)
    for i = 0, texts.Length - 1 do
        local label = texts[i]
        if not (lines and label.transform:IsChildOf(lines.transform)) then
            local words = label.text:gsub("<[^>]*>", ""):gsub("%[%a+}", "")
            for name in pairs(names) do
                local at, stop = words:find(name, 1, true)
                while at do
                    words = words:sub(1, at - 1) .. words:sub(stop + 1)
                    at, stop = words:find(name, 1, true)
                end
            end
            if words:find("%a") then
                return label.gameObject.name .. " shows " .. label.text
            end
        end
    end
end

local function inChinese(what, root)
    local english = englishUnder(root)
    assert(not english, what .. ": " .. tostring(english))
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

-- The world map's steps: a drag through the camera's surface, the figures that must stay level from
-- one visit to the next, and a whole visit.
local function dragMap(camera, from, to)
    local event = Engine.EventSystem.PointerEventData.New()
    event.position = from
    camera:OnPointerDown(event)
    camera:OnBeginDrag(event)
    for step = 1, 8 do
        WaitForNextFrame()
        event.position = from + (to - from) * (step / 8)
        camera:OnDrag(event)
    end
    camera:OnEndDrag(event)
    camera:OnPointerUp(event)
end

local function mapFigures()
    local figures = require("Figures").Take()
    figures.names, figures.cache = bundles(), ResourceCache.DumpCacheInfo()
    return figures
end

local function visitMap()
    local Map = Sample.Map
    click(Engine.SceneObject.Find("Roster/Bar/World map"):GetComponent(ButtonEx))
    waitUntil("the troop to set out", function() return Map.Troop() and Map.Troop().isMoving end)
    local route = Map.Route()
    local ahead = route[math.floor(#route / 3)]
    waitUntil("the fog's first picture", function() return Map.FogAt(ahead) end)
    assert(select(2, Map.FogAt(ahead)) < 0.5, "explored before the troop came")

    -- The ground follows the pointer: a drag to the left moves the camera to the right.
    local camera = Map.Camera()
    local before = camera.transform.position
    dragMap(camera, Vector2(900, 450), Vector2(600, 450))
    assert(camera.transform.position.x > before.x + 5, tostring(camera.transform.position))

    local front, back = Map.TreePair()
    waitUntil("the trees to be sorted", function() return back.sortingOrder > 0 end)
    assert(front.sortingOrder > back.sortingOrder, front.sortingOrder .. " in front of " .. back.sortingOrder)

    waitUntil("the troop to explore its way", function() return select(2, Map.FogAt(ahead)) == 1 end)
    local night = Engine.SceneObject.Find("MapHud/Bar/Time of day"):GetComponent(ButtonEx)
    -- A button takes one click in 0.3 s.
    for _ = 1, 2 do
        click(night)
        WaitForSeconds(0.4)
    end
    WaitForNextFrame()
    local tod = Engine.Shader.GetGlobalColor("_TodColor")
    assert(math.abs(tod.r - 0.36875) < 1e-4 and math.abs(tod.b - 0.7575) < 1e-4, tostring(tod))
    print("The troop explored its way; the night fell")

    click(Engine.SceneObject.Find("MapHud/Bar/Back"):GetComponent(ButtonEx))
    WaitForNextFrame()
    WaitForNextFrame()
    assert(not Singleton_FOWLogicMgr.IsCreated(), "the fog outlived the map")
    for _, own in ipairs { "assets/art/scene.bundle", "assets/art/scene/building.bundle",
        "assets/art/scene/decorations.bundle", "assets/art/role.bundle", "assets/art/scene/fog.bundle" } do
        assert(not bundles():find(own, 1, true), own .. " stayed")
    end
end

-- Twenty visits, each until what stands on the map is placed, leave no more behind than there was
-- before them, once ten visits have warmed the caches. Each visit ends with a collection, so that
-- the table of handles grows to what one visit needs, not to what the collector left over.
local function visitMapOften()
    local first
    for round = 1, 30 do
        Sample.EnterMap()
        waitUntil("the map to be placed", function() return Sample.Map.Troop() end)
        WaitForNextFrame()
        Sample.LeaveMap()
        WaitForNextFrame()
        WaitForNextFrame()
        collectgarbage()
        if round == 10 then
            first = mapFigures()
        end
    end
    local last = mapFigures()
    assert(last.objects == first.objects, last.objects .. " objects after 20 more visits, " .. first.objects .. " before")
    assert(last.names == first.names, last.names)
    assert(last.cache == first.cache, last.cache)
    assert(last.luaKiB < first.luaKiB * 1.05,
        last.luaKiB .. " KiB of Lua after 20 more visits, " .. first.luaKiB .. " before")
    assert(last.rssKiB < first.rssKiB * 1.05,
        last.rssKiB .. " KiB resident after 20 more visits, " .. first.rssKiB .. " before")
    print(("20 more visits of the map: %d objects, Lua %.0f KiB, resident %d KiB; before: %.0f KiB, %d KiB")
        :format(last.objects, last.luaKiB, last.rssKiB, first.luaKiB, first.rssKiB))
end

-- The gold is kept from run to run: the last run noted here what it ended with, and a first run
-- starts with 9,850.
local GOLD = "PlayThrough.Gold"

return function()
    local Session, Battle, Roster = Sample.Session, Sample.Battle, Sample.Roster
    local noted = Engine.StoredSettings.GetInt(GOLD, 9850)
    assert(Sample.Reward.gold == noted and select(3, Sample.Reward.Counter()) == noted,
        Sample.Reward.gold .. " gold at the start, " .. noted .. " at the end of the last run")
    waitUntil("the whole roster", function() return #Session.heroes == 1000 end)
    local view = Roster.View()
    -- A button takes no click in its first 0.3 s of game time.
    WaitForSeconds(0.5)
    local rosterTop = view.content.anchoredPosition.y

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

    local kept, light
    for round = 1, 2 do
        click(view:CellAtIndex(601).gameObject:GetComponent(ButtonEx))
        local unit = Battle.Unit()
        assert(unit, "the hero did not reach the field")
        if round == 1 then
            light = fieldLight()
        end

        Battle.WalkTo(Vector3(2, 0, 3))
        waitUntil("the walk to start", function() return unit:IsMoving() end)
        waitUntil("the walk to end", function() return not unit:IsMoving() end)
        local at = unit._transform.position
        assert((at - Vector3(2, 0, 3)).magnitude < 0.05, tostring(at))

        local taken = Battle.Markers.taken
        click(Battle.SkillButton())
        local health = Engine.SceneObject.Find("BattleHud/Bar/Golem/Health"):GetComponent(UI.Image)
        waitUntil("the bolt to hit", function() return health.fillAmount < 1 end)
        print(("Round %d: the bolt hit, health %s"):format(round, tostring(health.fillAmount)))
        assert(Battle.Markers.taken > taken, "no hurt tag over the golem")
        WaitForSeconds(1.2)

        if round == 1 then
            -- Out of the ring's reach the bolt is not cast: the golem loses nothing, and a tag over
            -- the hero says why.
            local ring = unit._transform:GetComponentInChildren(SkillRangeArea)
            local function ringShows(index)
                local material = ring.gameObject:GetComponent(Engine.MeshRenderer).sharedMaterial
                return material:GetColor("_Color") == ring.colors[index]
            end
            Battle.WalkTo(Vector3(-4, 0, -1.5))
            waitUntil("the walk out of reach", function() return unit:IsMoving() end)
            waitUntil("the end of the walk out of reach", function() return not unit:IsMoving() end)
            -- Its palette holds the colour of a golem in reach, then of one out of it.
            assert(ringShows(1), "the ring does not show the golem out of reach")
            local before, said = health.fillAmount, Battle.Markers.taken
            click(Battle.SkillButton())
            WaitForSeconds(1.5)
            assert(health.fillAmount == before, "the bolt hit from out of reach")
            assert(Battle.Markers.taken == said + 1, "nothing said the golem was out of reach")
            Battle.WalkTo(Vector3(2, 0, 3))
            waitUntil("the walk back", function() return unit:IsMoving() end)
            waitUntil("the end of the walk back", function() return not unit:IsMoving() end)
            assert(ringShows(0), "the ring does not show the golem in reach")
        end

        -- The troop marches its loop into a wedge while the wave walks at the tower; the second
        -- time both are under way when the hero leaves.
        click(Engine.SceneObject.Find("BattleHud/Rally"):GetComponent(ButtonEx))
        click(Engine.SceneObject.Find("BattleHud/Wave"):GetComponent(ButtonEx))
        assert(Battle.Troop.State() == "marching" and Battle.Wave.Running())
        if round == 1 then
            -- The HUD hears of each leg's speed.
            local speed = Engine.SceneObject.Find("BattleHud/TroopSpeed"):GetComponent(UI.Text)
            waitUntil("the fast leg", function() return speed.text:find("3.2", 1, true) end)
            waitUntil("the wedge", function() return Battle.Troop.State() == "wedge" end)
            waitUntil("the last walker", function() return not Battle.Wave.Running() end)
            assert(Battle.Wave.felled + Battle.Wave.arrived == 8, "walkers went missing")
            assert(Battle.Wave.steps > 0, "the walkers' steps were not heard")
            print(("The wave: %d felled, %d at the tower"):format(Battle.Wave.felled,
                Battle.Wave.arrived))
            waitUntil("the hurt tags to go back", function()
                return Battle.Markers.returned == Battle.Markers.taken
            end)
        else
            -- A hurt tag is still rising when the hero leaves.
            WaitForSeconds(1)
            taken = Battle.Markers.taken
            click(Battle.SkillButton())
            waitUntil("the second hit", function() return Battle.Markers.taken > taken end)
        end

        -- The second time a bolt is still in flight when the hero leaves.
        if round == 2 then
            click(Battle.SkillButton())
            WaitForSeconds(0.3)
        end
        click(Engine.SceneObject.Find("BattleHud/Bar/Back"):GetComponent(ButtonEx))
        WaitForNextFrame()
        WaitForNextFrame()
        assert(not Battle.Unit())
        local roots = Engine.Scene.active:GetRoots()
        for i = 0, roots.Length - 1 do
            assert(not roots[i]:GetComponentInChildren(HurtTag, true), "a hurt tag outlived the field")
        end
        -- What the field and its units were loaded from goes; what the host's caches and pools
        -- keep for the next battle stays, the same after every round.
        local left = bundles()
        for _, own in ipairs { "assets/battle.bundle", "assets/battle/units.bundle",
            "assets/battle/materials.bundle", "assets/art/battle.bundle",
            "assets/battle/training.bundle", "assets/battle/training/soldier.bundle",
            "assets/battle/training/wave.bundle", "assets/art/training.bundle",
            "assets/art/training/soldier.bundle" } do
            assert(not left:find(own, 1, true), own .. " stayed")
        end
        assert(left == (kept or left), left .. " after this round, " .. tostring(kept) .. " before")
        kept = left
    end
    -- The widget screens.
    -- A felled golem pays when the hero leaves: coins fly to the counter, which counts up and
    -- widens when its number gains a digit. This battle is fought in Chinese, which its HUD and
    -- the reward's banner speak.
    local counter, amount, gold = Sample.Reward.Counter()
    local width, digits = counter.sizeDelta.x, #amount.text
    Sample.Settings.UseLanguage("zh")
    click(view:CellAtIndex(601).gameObject:GetComponent(ButtonEx))
    inChinese("the field's HUD", Engine.SceneObject.Find("BattleHud").transform)
    for _ = 1, 8 do
        click(Battle.SkillButton())
        WaitForSeconds(0.45)
    end
    WaitForSeconds(1)
    click(Engine.SceneObject.Find("BattleHud/Bar/Back"):GetComponent(ButtonEx))
    local flying = Engine.SceneObject.Find("UI/CanvasForward").transform
    waitUntil("the coins to fly", function() return flying.childCount > 0 end)
    inChinese("the reward's banner", Engine.SceneObject.Find("UI/Canvas/Spoils").transform)
    waitUntil("the counter to count up", function() return select(3, Sample.Reward.Counter()) > gold end)
    waitUntil("the coins to arrive", function() return flying.childCount == 0 end)
    waitUntil("the whole reward", function() return select(3, Sample.Reward.Counter()) == gold + 150 end)
    assert(#amount.text == digits or counter.sizeDelta.x > width, "the counter kept its width")
    Sample.Settings.UseLanguage("en")
    print(("The reward came: %d gold, the counter %g wide"):format(gold + 150, counter.sizeDelta.x))

    -- The settings' tabs switch their pages and their looks; the guild's stays locked and grey.
    -- The wheel picks a level.
    local Settings = Sample.Settings
    click(Engine.SceneObject.Find("UI/Canvas/Roster/Settings"):GetComponent(ButtonEx))
    local parts = Settings.Parts()
    local function tap(tab)
        local event = Engine.EventSystem.PointerEventData.New()
        tab:GetComponent(UI.Toggle):OnPointerClick(event)
        tab:GetComponent(ToggleEx):OnPointerClick(event)
    end
    local function face(i)
        return parts.tabs[i].transform:Find("Face"):GetComponent(UIExpand.GrayImage).color
    end
    assert(parts.pages[1].activeSelf and not parts.pages[2].activeSelf)
    local offLooks = face(2)
    tap(parts.tabs[2])
    assert(parts.pages[2].activeSelf and not parts.pages[1].activeSelf, "the tab did not switch")
    assert(face(2) ~= offLooks and face(1) == offLooks, "the tabs kept their looks")
    tap(parts.tabs[3])
    assert(parts.pages[2].activeSelf and not parts.tabs[3]:GetComponent(UI.Toggle).isOn)
    assert(face(3) == Color(0, 0, 0, 1) and parts.notice.text:find("Guild"), "the guild is open")
    -- It opens at a level that no hero of the roster has reached.
    local opens = tonumber(parts.notice.text:match("level (%d+)"))
    for _, hero in ipairs(Session.heroes) do
        assert(hero.level < opens, ("%s is at level %d, and the guild opens at %d"):format(hero.name,
            hero.level, opens))
    end
    waitUntil("the wheel", function() return parts.wheel:GetCurSelectIndex() >= 0 end)
    WaitForNextFrame()
    local picked = parts.wheel:GetCurSelectIndex()
    local drag = Engine.EventSystem.PointerEventData.New()
    parts.wheel:OnBeginDrag(drag)
    drag.delta = Vector2(0, 46 * 4 + 10)
    parts.wheel:OnDrag(drag)
    drag.delta = Vector2.zero
    parts.wheel:OnEndDrag(drag)
    WaitForNextFrame()
    WaitForNextFrame()
    local level = (picked + 4) % 60 + 1
    assert(parts.level.text == ("Level %d"):format(level), parts.level.text)

    -- A notch of the mouse wheel turns it by a level, a notch down to the next one; a click on a
    -- number turns that number to the middle. The wheel's own object takes both.
    local Kind = Engine.EventSystem.EventTriggerType
    local trigger = parts.wheel.gameObject:GetComponent(Engine.EventSystem.EventTrigger)
    local function turned(by)
        WaitForNextFrame()
        WaitForNextFrame()
        level = (level - 1 + by) % 60 + 1
        assert(parts.level.text == ("Level %d"):format(level), parts.level.text .. ", not " .. level)
    end
    local notch = Engine.EventSystem.PointerEventData.New()
    for _, case in ipairs { { -1, 1 }, { -2, 1 }, { 1, -1 } } do
        notch.scrollDelta = Vector2(0, case[1])
        trigger:GetEvent(Kind.Scroll):Invoke(notch)
        turned(case[2])
    end
    for _, below in ipairs { 2, -1 } do
        local shows, number = tostring((level - 1 + below) % 60 + 1), nil
        for i = 0, parts.wheel.transform.childCount - 1 do
            local item = parts.wheel.transform:GetChild(i)
            if item.gameObject.activeSelf and item:GetComponent(UI.Text).text == shows then
                number = middleOf(item:GetComponent(Engine.RectTransform))
            end
        end
        assert(hit(number.x, number.y) == parts.wheel.gameObject, "the number takes no click")
        local press = Engine.EventSystem.PointerEventData.New()
        press.position = Vector2(number.x, number.y)
        trigger:GetEvent(Kind.PointerClick):Invoke(press)
        turned(below)
    end
    print("The settings switched tabs and picked " .. parts.level.text)

    -- The hint shown again: its mask lets a tap through only to the first hero, reports the others,
    -- and goes with the first tap on the hero. It finds the roster at its top and the chat closed,
    -- wherever the player left them.
    local Chat, ChatRow = Sample.Chat, require("Game.ChatRow")
    view:SetPositionByIndex(300)
    Chat.Show()
    tap(parts.tabs[1])
    click(Engine.SceneObject.Find("UI/Canvas/Settings/Window/Game/Show the hint again"):GetComponent(ButtonEx))
    local Hint = Sample.Hint
    assert(not Chat.Parts().panel, "the chat stayed open under the hint")
    WaitForNextFrame()
    WaitForNextFrame()
    assert(view.content.anchoredPosition.y == rosterTop, "the roster is not at its top")
    local first = view:CellAtIndex(0)
    local middle = middleOf(first._rectTransform)
    local reported = Hint.outside
    assert(hit(middle.x, middle.y) == first.gameObject, "the hole does not reach the first hero")
    assert(hit(middle.x, middle.y - 150) == Hint.Mask().gameObject, "the mask let a tap through")
    assert(Hint.outside > reported, "a tap outside the hole was not reported")
    -- The wheel and a drag go through the hole to the roster, which stays still, so that the hole
    -- keeps the first hero; and the C key opens no chat under the hint.
    local over = Engine.EventSystem.PointerEventData.New()
    local function scroll()
        over.position, over.scrollDelta = Vector2(middle.x, middle.y), Vector2(0, -2)
        view:OnScroll(over)
        view:OnBeginDrag(over)
        over.position = over.position + Vector2(0, 300)
        view:OnDrag(over)
        view:OnEndDrag(over)
        for _ = 1, 10 do
            WaitForNextFrame()
        end
    end
    scroll()
    assert(view.content.anchoredPosition.y == rosterTop, "the roster moved under the hint")
    assert(hit(middle.x, middle.y) == first.gameObject, "the hole lost the first hero")
    CustomKeyEvent.OnCustomKeyDown("C")
    assert(not Chat.Parts().panel, "the C key opened the chat under the hint")
    click(first.gameObject:GetComponent(ButtonEx))
    assert(Battle.Unit() and not Hint.Mask(), "the hint stayed after the tap on the hero")
    click(Engine.SceneObject.Find("BattleHud/Bar/Back"):GetComponent(ButtonEx))
    WaitForNextFrame()
    scroll()
    assert(view.content.anchoredPosition.y > rosterTop, "the roster stayed held after the hint")
    print("The hint let through only the first hero, and held the roster")

    -- The chat fills from the bottom with what the server kept; its notice types itself out; a
    -- line sent comes back from the server at the end of the list, with an answer after it.
    WaitForNextFrame()
    click(Engine.SceneObject.Find("UI/Canvas/Roster/Chat"):GetComponent(ButtonEx))
    local chat = Chat.Parts()
    waitUntil("the chat's history", function() return chat.view.numOfCell > 0 end)
    local said = chat.view.numOfCell
    assert(chat.view:GetBottomCell():GetIndex() == said - 1, "the newest line is not at the bottom")
    waitUntil("the notice to start", function() return #chat.notice.text > 0 end)
    local typed = #chat.notice.text
    waitUntil("the notice to type on", function() return #chat.notice.text > typed end)
    -- The whole notice fits its strip, over the list's first row.
    waitUntil("the whole notice", function() return chat.notice.text:find("hunting!$") end)
    local box = chat.notice.gameObject:GetComponent(Engine.RectTransform)
    assert(chat.notice.preferredHeight <= box.rect.height, ("the notice is %g high in a box of %g")
        :format(chat.notice.preferredHeight, box.rect.height))
    local strip = box.parent:GetComponent(Engine.RectTransform):GetWorldCorners()
    local list = chat.view.gameObject:GetComponent(Engine.RectTransform):GetWorldCorners()
    local inner = box:GetWorldCorners()
    assert(inner[0].y >= strip[0].y and inner[1].y <= strip[1].y, "the notice's box leaves its strip")
    assert(strip[0].y >= list[1].y, "the notice's strip lies over the chat's first row")
    -- A word of the game's list is masked as it is typed; an emoji goes by its tag.
    chat.input.text = "Who is up for the golem? What rubbish [heart} bother"
    assert(chat.input.text == "Who is up for the golem? What ******* [heart} bother", chat.input.text)
    click(Engine.SceneObject.Find("UI/Canvas/Roster/ChatPanel/Send"):GetComponent(ButtonEx))
    assert(chat.input.text == "", "the field kept the line")
    waitUntil("the line and its answer", function() return chat.view.numOfCell == said + 2 end)
    local mine = chat.view:CellAtIndex(said)
    local body = mine and ChatRow.Body(mine)
    -- The word at the end, which the field leaves until a space follows, goes out masked too.
    local sent = "Who is up for the golem? What ******* [heart} ******"
    assert(body and body.text == sent, body and body.text)
    assert(body.emojiText:find("What ******* % ", 1, true), "the emoji's tag stayed text")
    assert(chat.view:GetBottomCell():GetIndex() == said + 1, "the answer is not at the bottom")
    print("The chat took a line and its answer")

    -- A tap on a hero's underlined name in a line of the server's opens that hero.
    local linked, lines = nil, Chat.Parts().lines
    for i = #lines, 1, -1 do
        if lines[i].text:find("<a href=", 1, true) and chat.view:CellAtIndex(i - 1) then
            linked = i
            break
        end
    end
    assert(linked, "no line on show names a hero")
    local id = tonumber(lines[linked].text:match("<a href=(%d+)"))
    local row = ChatRow.Body(chat.view:CellAtIndex(linked - 1))
    waitUntil("the link's underline", function() return row.transform:Find("underline0") ~= nil end)
    local underline = row.transform:Find("underline0"):GetComponent(Engine.RectTransform)
    local corners = underline:GetWorldCorners()
    local touch = Engine.EventSystem.PointerEventData.New()
    touch.position = Vector2((corners[0].x + corners[2].x) / 2, corners[2].y + 6)
    row:OnPointerClick(touch)
    assert(Battle.Unit(), "the link opened no hero")
    local shown = Engine.SceneObject.Find("BattleHud/Bar/Label"):GetComponent(UI.Text).text
    assert(shown == Session.heroes[id + 1].name, shown)
    click(Engine.SceneObject.Find("BattleHud/Bar/Back"):GetComponent(ButtonEx))
    -- The battle's log line names the hero, with its icons inline.
    local logged = chat.log.text
    assert(logged:find(shown, 1, true) and logged:find("<quad", 1, true), logged)
    click(Engine.SceneObject.Find("UI/Canvas/Roster/ChatPanel/Close"):GetComponent(ButtonEx))
    WaitForNextFrame()
    assert(not Engine.SceneObject.Find("UI/Canvas/Roster/ChatPanel"), "the chat stayed")
    print("The chat's link opened " .. shown)

    -- The settings' labels switch language, and switch back.
    WaitForSeconds(0.5)
    click(Engine.SceneObject.Find("UI/Canvas/Roster/Settings"):GetComponent(ButtonEx))
    local title = Settings.Parts().words[1][1].gameObject:GetComponent(SdfText.Text)
    local game = "UI/Canvas/Settings/Window/Game/"
    click(Engine.SceneObject.Find(game .. "中文"):GetComponent(ButtonEx))
    assert(title.text == "设置", title.text)
    -- In Chinese every screen speaks it: its pages, the guild's notice, and the screens behind.
    local window = Engine.SceneObject.Find("UI/Canvas/Settings").transform
    parts = Settings.Parts()
    inChinese("the settings' game page", window)
    tap(parts.tabs[2])
    inChinese("the settings' heroes page", window)
    tap(parts.tabs[3])
    inChinese("the settings' guild notice", window)
    click(Engine.SceneObject.Find("UI/Canvas/Settings/Window/Close"):GetComponent(ButtonEx))
    local screen = Engine.SceneObject.Find("UI/Canvas/Roster").transform
    inChinese("the roster", screen)
    Sample.Hint.Again()
    inChinese("the hint", Sample.Hint.Mask().transform)
    Sample.Hint.Done()
    Chat.Show()
    waitUntil("the notice in Chinese", function() return #Chat.Parts().notice.text > 0 end)
    inChinese("the chat", Chat.Parts().panel.transform)
    Chat.Close()
    Sample.EnterMap()
    waitUntil("the map", function() return Sample.Map.Troop() end)
    inChinese("the map", Engine.SceneObject.Find("MapHud").transform)
    Sample.LeaveMap()
    WaitForSeconds(0.5)
    click(Engine.SceneObject.Find("UI/Canvas/Roster/Settings"):GetComponent(ButtonEx))
    title = Settings.Parts().words[1][1].gameObject:GetComponent(SdfText.Text)
    click(Engine.SceneObject.Find(game .. "English"):GetComponent(ButtonEx))
    assert(title.text == "Settings", title.text)
    click(Engine.SceneObject.Find("UI/Canvas/Settings/Window/Close"):GetComponent(ButtonEx))
    print("The settings switched language, every screen with it, and back")

    visitMap()
    -- The field's light after a visit of the map is what it was before.
    Sample.EnterBattle(Session.heroes[602])
    local after = fieldLight()
    assert(after.ground == light.ground and after.golem == light.golem,
        after.text .. " after the map, " .. light.text .. " before")
    Sample.LeaveBattle()
    print("The field's light came back after the map: " .. after.text)
    visitMapOften()
    Engine.StoredSettings.SetInt(GOLD, Sample.Reward.gold)
    Engine.StoredSettings.Save()

    -- A recycled row of the chat shows the underlines of its own links, and a row without links
    -- shows none, whatever it showed before.
    Chat.Show()
    chat = Chat.Parts()
    waitUntil("the chat's history again", function() return chat.view.numOfCell > 0 end)
    lines = Chat.Parts().lines
    local wheel = Engine.EventSystem.PointerEventData.New()
    wheel.scrollDelta = Vector2(0, 1)
    for _ = 1, 40 do
        chat.view:OnScroll(wheel)
        WaitForNextFrame()
    end
    WaitForNextFrame()
    local counted = 0
    for i = 0, chat.view.numOfCell - 1 do
        local cell = chat.view:CellAtIndex(i)
        if cell then
            local _, links = lines[i + 1].text:gsub("<a href=", "")
            local shown, row = 0, ChatRow.Body(cell).transform
            for k = 0, row.childCount - 1 do
                local child = row:GetChild(k)
                if child.name:find("^underline") and child.gameObject.activeSelf then
                    shown = shown + 1
                end
            end
            assert((links == 0) == (shown == 0), ("row %d shows %d underlines for %d links: %s")
                :format(i, shown, links, lines[i + 1].text))
            counted = counted + 1
        end
    end
    assert(counted > 0, "no row of the chat on show")
    Chat.Close()
    print("Every recycled row of the chat underlined only its own links")
    print("Played through in " .. Engine.Time.frameCount .. " frames")
    Engine.Application.Quit(0)
end
