-- The settings: a window over the roster with a strip of tabs. Each tab's looks (face, label,
-- icon and the mark under it) switch with its state through the changers of its template; the
-- guild's tab is locked and drawn in grey, as the guild opens at a level that no hero has reached.
-- The heroes' page has a wheel that picks the level at which new heroes start training: a drag, a
-- notch of the mouse wheel or a click on a number turns it. Every word comes in the player's
-- language, which the game's page switches.
local Language = require("Game.Language")
local Palette = require("Game.Palette")
local Ui = require("Game.Ui")
local SceneObject, Object, UI, Stored = Engine.SceneObject, Engine.Object, Engine.UI,
    Engine.StoredSettings

local Settings = {}
local TABS = { { "Game", "gear" }, { "Heroes", "shield" }, { "Guild", "banner" } }
local LOCKED = 3
-- The guild opens at the level cap, which no hero of the roster has reached yet.
local GUILD_LEVEL = 60
local LEVELS, LEVEL_HEIGHT = 60, 46
local START_LEVEL = "Sample.StartLevel"
local canvas, onHintAgain, window, tabs, pages, strip, wheel, level, notice, shownLevel
-- The window's translated labels, each with its key.
local words = {}

-- A label drawn with distance fields that shows the text of `key`, in English, in the player's
-- language.
local function word(parent, key, size, color, alignment, min, max, inset)
    local rect = Ui.rect(parent, "Word", min or Vector2.zero, max or Vector2.one, inset)
    local label = rect.gameObject:AddComponent(SdfText.Text)
    label.fontSize, label.color, label.raycastTarget = size, color or Palette.text, false
    label.alignment = alignment or Engine.TextAnchor.MiddleLeft
    local translated = rect.gameObject:AddComponent(LanguageText)
    Language.Bind(translated, function(each) each:ApplayKey(key) end)
    words[#words + 1] = { translated, key }
    return label
end

-- Switches to the language `code`, and every screen with it.
function Settings.UseLanguage(code)
    Language.Use(code)
end

local function showPage(index)
    for i, page in ipairs(pages) do
        page:SetActive(i == index + 1)
    end
    Language.Show(notice, "")
end

local function clicked(index, interactable)
    if not interactable then
        local tab = TABS[index + 1][1]
        Language.Bind(notice, function(each)
            each.text = Language.Say("%s opens when a hero reaches level %d.", Language.Say(tab),
                GUILD_LEVEL)
        end)
    end
end

-- The page of the game's own settings.
local function gamePage(page)
    word(page, "The hint of the first start points at the first hero.", 22, Palette.text, Engine.TextAnchor.UpperLeft, Vector2(0, 1),
        Vector2(1, 1), { 0, -60, 0, 20 })
    local again, caption = Ui.button(page, "Show the hint again", function()
        Settings.Close()
        onHintAgain()
    end, Vector2(0, 1), Vector2(0, 1), { 0, -140, -300, 84 })
    caption.enabled = false
    word(again.transform, "Show the hint again", 22, Palette.text, Engine.TextAnchor.MiddleCenter)
    -- Each language is named in its own words.
    word(page, "Language", 22, Palette.text, nil, Vector2(0, 1), Vector2(0, 1),
        { 0, -220, -200, 176 })
    for i, code in ipairs(Language.order) do
        Ui.button(page, Language.names[code], function() Settings.UseLanguage(code) end,
            Vector2(0, 1), Vector2(0, 1), { 24 + i * 170, -224, -184 - i * 170, 172 })
    end
end

local function pickedLevel()
    return math.max(0, wheel:GetCurSelectIndex()) + 1
end

-- Turns the wheel by `rows` levels up (down for fewer), as a drag of so many rows would.
local function turn(rows)
    local drag = Engine.EventSystem.PointerEventData.New()
    wheel:OnBeginDrag(drag)
    drag.delta = Vector2(0, rows * LEVEL_HEIGHT)
    wheel:OnDrag(drag)
    drag.delta = Vector2.zero
    wheel:OnEndDrag(drag)
end

-- The wheel's ring is built when it starts, in the frame after it was made; it then turns to the
-- level kept from the last time.
local function turnTo(picker, start)
    -- The window may close, and another open, meanwhile.
    while picker == wheel and picker:GetCurSelectIndex() < 0 do
        WaitForNextFrame()
    end
    if picker == wheel then
        turn(start - 1)
    end
end

-- The wheel takes drags itself. A notch of the mouse wheel turns it by a level, down to the next
-- one; a click on a number turns that number to the middle. A press that became a drag is no
-- click, and a notch in the middle of a drag would end it.
local function takeNotchesAndClicks(rect)
    local Kind, dragging = Engine.EventSystem.EventTriggerType, false
    local trigger = EventTriggerListener.Get(rect.gameObject)
    EventTriggerListener.AddEventEx(trigger, Kind.BeginDrag, function() dragging = true end)
    EventTriggerListener.AddEventEx(trigger, Kind.EndDrag, function() dragging = false end)
    EventTriggerListener.AddEventEx(trigger, Kind.Scroll, function(event)
        local notches = event.scrollDelta.y
        if not dragging and notches ~= 0 and wheel:GetCurSelectIndex() >= 0 then
            turn(notches < 0 and 1 or -1)
        end
    end)
    EventTriggerListener.AddEventEx(trigger, Kind.PointerClick, function(event)
        local at = rect:ScreenToLocal(event.position, event.pressEventCamera)
        if at and not event.dragging and wheel:GetCurSelectIndex() >= 0 then
            -- The rows lie below the middle in the order of their levels.
            local rows = math.floor(-at.y / LEVEL_HEIGHT + 0.5)
            if rows ~= 0 then
                turn(rows)
            end
        end
    end)
end

local function heroesPage(page)
    word(page, "New heroes start training at", 22, Palette.text, Engine.TextAnchor.UpperLeft, Vector2(0, 1),
        Vector2(0.5, 1), { 0, -60, 0, 20 })
    level = Ui.label(page, "", 40, Palette.gold, Engine.TextAnchor.UpperLeft, Vector2(0, 1),
        Vector2(0.5, 1), { 0, -130, 0, 70 })
    local frame = Ui.panel(page, "Levels", Vector2(1, 0), Vector2(1, 1), { -200, 0, 20, 0 },
        Palette.well).transform
    Ui.panel(frame, "Band", Vector2(0, 0.5), Vector2(1, 0.5), { 6, -LEVEL_HEIGHT / 2, 6,
        -LEVEL_HEIGHT / 2 }, Palette.raised)
    local rect = Ui.rect(frame, "Wheel", Vector2.zero, Vector2.one, { 0, 6, 0, 6 })
    rect.gameObject:AddComponent(UI.RectClip)
    -- A clear face, so that drags anywhere on the wheel reach it.
    rect.gameObject:AddComponent(UI.Image).color = Color(0, 0, 0, 0)
    wheel = rect.gameObject:AddComponent(UIVerticalScroller)
    local item = Ui.label(rect, "", 28, Palette.text, Engine.TextAnchor.MiddleCenter,
        Vector2(0.5, 0.5), Vector2(0.5, 0.5), { -80, -LEVEL_HEIGHT / 2, -80, -LEVEL_HEIGHT / 2 })
    wheel.baseGo, wheel.count, wheel.itemHeight = item.gameObject, LEVELS, LEVEL_HEIGHT
    wheel.isRectTransform, wheel.isUseScale, wheel.scaleCount, wheel.scaleOffset = true, true, 3, 1
    -- The wheel numbers its items from 0; levels count from 1.
    wheel:SetRenderCallBack(function(index, copy)
        copy:GetComponent(UI.Text).text = tostring(index + 1)
    end)
    takeNotchesAndClicks(rect)
    StartCoroutine(turnTo, wheel, Stored.GetInt(START_LEVEL, 1))
end

local function update()
    local picked = pickedLevel()
    if picked ~= shownLevel then
        shownLevel = picked
        Language.Show(level, "Level %d", picked)
    end
end

local function buildTabs(body)
    strip = Ui.rect(body, "Tabs", Vector2(0, 1), Vector2(1, 1), { 32, -132, 32, 72 })
        .gameObject:AddComponent(ToggleGroupEx)
    tabs, pages = {}, {}
    for i, tab in ipairs(TABS) do
        local object = window:LoadGameObject("Assets/Screens/Tab.prefab")
        object.name = tostring(i - 1)
        local rect = object:GetComponent(Engine.RectTransform)
        rect:SetParent(strip.transform, false)
        rect:SetAnchors(Vector2(0, 0.5), Vector2(0, 0.5))
        rect.anchoredPosition = Vector2(100 + (i - 1) * 216, 0)
        Language.Show(rect:Find("Label"):GetComponent(UI.Text), tab[1])
        rect:Find("Icon"):GetComponent(UIExpand.GrayImage).sprite =
            window:LoadSprite("Assets/Screens/" .. tab[2] .. ".png")
        object:GetComponent(UI.Toggle).group = strip
        tabs[i] = object
        local page = Ui.rect(body, tab[1], Vector2.zero, Vector2.one, { 40, 72, 40, 150 }).gameObject
        pages[i] = page
    end
    strip:Init(showPage, nil, clicked)
    -- Every tab but the guild's can be chosen.
    strip:SetAllTogglesEnable(bit.bnot(bit.lshift(1, LOCKED - 1)))
    tabs[LOCKED]:GetComponent(UIExpand.UIGrayGroup):SetGray(true)
end

function Settings.Show()
    if window then
        return
    end
    window = Ui.rect(canvas, "Settings", Vector2.zero, Vector2.one).gameObject:AddComponent(ResourceNode)
    -- Over the roster, which it dims and keeps from taps.
    window.gameObject:AddComponent(UI.Image).color = Color(Palette.ink.r, Palette.ink.g, Palette.ink.b, 0.7)
    local middle = Vector2(0.5, 0.5)
    local body = Ui.panel(window.transform, "Window", middle, middle, { -380, -250, -380, -250 }).transform
    word(body, "Settings", 32, Palette.gold, nil, Vector2(0, 1), Vector2(1, 1), { 32, -60, 0, 8 })
    local close, caption = Ui.button(body, "Close", Settings.Close, Vector2(1, 1), Vector2(1, 1),
        { -150, -56, 16, 12 })
    caption.enabled = false
    word(close.transform, "Close", 22, Palette.text, Engine.TextAnchor.MiddleCenter)
    notice = Ui.label(body, "", 20, Palette.rose, nil, Vector2(0, 0), Vector2(1, 0), { 40, 20, 40, -60 })
    buildTabs(body)
    gamePage(pages[1].transform)
    heroesPage(pages[2].transform)
    strip:TurnOnToggle(0)
    GameManager.GetInstance():AddUpdateDelegate(update)
end

function Settings.Close()
    if not window then
        return
    end
    GameManager.GetInstance():RemoveUpdateDelegate(update)
    if wheel:GetCurSelectIndex() >= 0 then
        Stored.SetInt(START_LEVEL, pickedLevel())
        Stored.Save()
    end
    Object.Destroy(window.gameObject)
    window, tabs, pages, strip, wheel, level, notice = nil, nil, nil, nil, nil, nil, nil
    shownLevel = nil
    words = {}
end

-- A "Settings" button in the roster's right column; `hintAgain` shows the first-run hint again.
function Settings.Open(uiCanvas, screen, hintAgain)
    canvas, onHintAgain = uiCanvas, hintAgain
    Ui.button(screen, "Settings", Settings.Show, Vector2(0.5, 1), Vector2(0.5, 1),
        { 400, -290, -600, 226 })
end

-- Whether the window is open.
function Settings.Showing()
    return window ~= nil
end

-- What a driver looks at: the tabs' group and objects, the pages, the wheel and the level shown.
function Settings.Parts()
    return { strip = strip, tabs = tabs, pages = pages, wheel = wheel, level = level,
        notice = notice, words = words }
end

return Settings
