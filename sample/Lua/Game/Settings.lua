-- The settings: a window over the roster with a strip of tabs. Each tab's looks (face, label,
-- icon and the mark under it) switch with its state through the changers of its template; the
-- guild's tab is locked and drawn in grey. The heroes' page has a wheel that picks the level at
-- which new heroes start training. The labels in words (not the tabs') come in the player's
-- language, which the game's page switches.
local Language = require("Game.Language")
local Palette = require("Game.Palette")
local Ui = require("Game.Ui")
local SceneObject, Object, UI, Stored = Engine.SceneObject, Engine.Object, Engine.UI,
    Engine.StoredSettings

local Settings = {}
local TABS = { { "Game", "gear" }, { "Heroes", "shield" }, { "Guild", "banner" } }
local LOCKED = 3
local LEVELS, LEVEL_HEIGHT = 60, 46
local START_LEVEL = "Sample.StartLevel"
local canvas, onHintAgain, window, tabs, pages, strip, wheel, level, notice
-- The window's translated labels, each with its key.
local words = {}

-- A label that shows the text of `key` in the player's language.
local function word(parent, key, size, color, alignment, min, max, inset)
    local rect = Ui.rect(parent, "Word", min or Vector2.zero, max or Vector2.one, inset)
    local label = rect.gameObject:AddComponent(SdfText.Text)
    label.fontSize, label.color, label.raycastTarget = size, color or Palette.text, false
    label.alignment = alignment or Engine.TextAnchor.MiddleLeft
    local translated = rect.gameObject:AddComponent(LanguageText)
    translated:ApplayKey(key)
    words[#words + 1] = { translated, key }
    return label
end

-- Switches to the language `code` and shows every label of the window in it.
function Settings.UseLanguage(code)
    Language.Use(code)
    for _, entry in ipairs(words) do
        entry[1]:ApplayKey(entry[2])
    end
end

local function showPage(index)
    for i, page in ipairs(pages) do
        page:SetActive(i == index + 1)
    end
    notice.text = ""
end

local function clicked(index, interactable)
    if not interactable then
        notice.text = TABS[index + 1][1] .. " opens when a hero reaches level 10."
    end
end

-- The page of the game's own settings.
local function gamePage(page)
    word(page, "game_hint", 22, Palette.text, Engine.TextAnchor.UpperLeft, Vector2(0, 1),
        Vector2(1, 1), { 0, -60, 0, 20 })
    local again, caption = Ui.button(page, "Show the hint again", function()
        Settings.Close()
        onHintAgain()
    end, Vector2(0, 1), Vector2(0, 1), { 0, -140, -300, 84 })
    caption.enabled = false
    word(again.transform, "hint_again", 22, Palette.text, Engine.TextAnchor.MiddleCenter)
    -- Each language is named in its own words.
    word(page, "language", 22, Palette.text, nil, Vector2(0, 1), Vector2(0, 1),
        { 0, -220, -200, 176 })
    for i, code in ipairs(Language.order) do
        Ui.button(page, Language.names[code], function() Settings.UseLanguage(code) end,
            Vector2(0, 1), Vector2(0, 1), { 24 + i * 170, -224, -184 - i * 170, 172 })
    end
end

local function pickedLevel()
    return math.max(0, wheel:GetCurSelectIndex()) + 1
end

-- The wheel's ring is built when it starts, in the frame after it was made; it then turns to the
-- level kept from the last time, as a drag of so many rows would.
local function turnTo(picker, start)
    -- The window may close, and another open, meanwhile.
    while picker == wheel and picker:GetCurSelectIndex() < 0 do
        WaitForNextFrame()
    end
    if picker == wheel then
        local drag = Engine.EventSystem.PointerEventData.New()
        picker:OnBeginDrag(drag)
        drag.delta = Vector2(0, (start - 1) * LEVEL_HEIGHT)
        picker:OnDrag(drag)
        drag.delta = Vector2.zero
        picker:OnEndDrag(drag)
    end
end

local function heroesPage(page)
    word(page, "start_level", 22, Palette.text, Engine.TextAnchor.UpperLeft, Vector2(0, 1),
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
    StartCoroutine(turnTo, wheel, Stored.GetInt(START_LEVEL, 1))
end

local function update()
    level.text = ("Level %d"):format(pickedLevel())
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
        rect:Find("Label"):GetComponent(UI.Text).text = tab[1]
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
    word(body, "settings", 32, Palette.gold, nil, Vector2(0, 1), Vector2(1, 1), { 32, -60, 0, 8 })
    local close, caption = Ui.button(body, "Close", Settings.Close, Vector2(1, 1), Vector2(1, 1),
        { -150, -56, 16, 12 })
    caption.enabled = false
    word(close.transform, "close", 22, Palette.text, Engine.TextAnchor.MiddleCenter)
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
