-- The roster screen: the heroes that the server sends, in a recycling list, and the state of the
-- connection. Picking a hero takes it to the battle field.
local Language = require("Game.Language")
local Palette = require("Game.Palette")
local Session = require("Game.Session")
local Ui = require("Game.Ui")
local UI, TableView = Engine.UI, UIExpand.TableView

local Roster = {}
local screen, bar, view, status, count
local icons = {}

local function icon(name)
    icons[name] = icons[name] or screen:LoadSprite("Assets/Art/UI/Icon/Hero/" .. name .. ".png")
    return icons[name]
end

local function fillCell(_, cell)
    local hero = Session.heroes[cell:GetIndex() + 1]
    local parts = cell.transform
    parts:Find("Icon"):GetComponent(UI.Image).sprite = icon(hero.icon)
    parts:Find("Name"):GetComponent(UI.Text).text = hero.name
    Language.Show(parts:Find("Level"):GetComponent(UI.Text), "Level %d  ·  No. %04d", hero.level,
        hero.id + 1)
    parts:Find("Power"):GetComponent(UI.Text).text = tostring(hero.power)
    cell.gameObject:GetComponent(ButtonEx):AddClickEvent(function() Roster.onPick(hero) end)
end

local function refresh()
    local online = Session.Online()
    Language.Show(status, Session.status)
    status.color = online and Palette.teal or Palette.rose
    Language.Show(count, "%d of %d heroes", #Session.heroes, Session.heroCount)
    -- Pages arrive in order, so the list only ever grows at its end.
    local shown = view.numOfCell
    if shown ~= #Session.heroes then
        view.numOfCell = #Session.heroes
        view:ReloadData(shown == 0)
    end
end

local function buildList(parent)
    local frame = Ui.panel(parent, "List", Vector2(0.5, 0), Vector2(0.5, 1), { -380, 28, -380, 104 },
        Palette.well)
    local rect = Ui.rect(frame.transform, "View", Vector2.zero, Vector2.one, { 20, 16, 20, 16 })
    view = rect.gameObject:AddComponent(TableView)
    rect.gameObject:AddComponent(UI.RectClip)
    view.horizontal, view.vertical = false, true
    view.content = Ui.rect(rect, "Content", Vector2(0, 1), Vector2(1, 1))
    view.padding = Vector2(0, 8)
    view.cellAssetPath = "Assets/UI/HeroCell.prefab"
    view.numOfCell = 0
    view.cellCreateCall = fillCell
end

function Roster.Open(canvas, onPick, onDrop)
    Roster.onPick = onPick
    screen = Ui.rect(canvas, "Roster", Vector2.zero, Vector2.one).gameObject:AddComponent(ResourceNode)
    local root = screen.transform
    root.gameObject:AddComponent(UI.Image).color = Palette.ink

    bar = Ui.panel(root, "Bar", Vector2(0, 1), Vector2(1, 1), { 0, -76, 0, 0 }, Palette.panel)
    Ui.label(bar.transform, "Brackenfell Heroes", 34, Palette.gold, nil, nil, nil, { 32, 0, 0, 0 })
    status = Ui.label(bar.transform, "", 22, Palette.teal, Engine.TextAnchor.MiddleRight,
        Vector2(1, 0), Vector2(1, 1), { -420, 0, 196, 0 })
    Ui.button(bar.transform, "Drop link", onDrop, Vector2(1, 0.5), Vector2(1, 0.5), { -176, -24, 24, -24 })

    buildList(root)
    -- Beside the list, which is 760 wide about the middle: a hint at its top, the count at its foot.
    local hint = Ui.label(root, "Pick a hero to take\nto the training field.", 20, Palette.muted,
        Engine.TextAnchor.UpperLeft, Vector2(0.5, 1), Vector2(0.5, 1), { 400, -200, -720, 104 })
    hint.overflow = Engine.TextOverflow.Overflow
    count = Ui.label(root, "", 20, Palette.muted, Engine.TextAnchor.LowerLeft,
        Vector2(0.5, 0), Vector2(0.5, 0), { 400, 28, -720, -60 })

    Session.onChanged = refresh
    refresh()
end

function Roster.Show(shown)
    screen.gameObject:SetActive(shown)
end

function Roster.View()
    return view
end

-- Holds the list at its top, where no wheel, drag or fling moves it; or lets it go again.
function Roster.Hold(held)
    view.vertical = not held
    if held then
        view:StopMovement()
        view:SetPositionByIndex(0)
    end
end

-- The screen and its bar, for the screens that put their parts on them.
function Roster.Screen()
    return screen.transform, bar.transform
end

return Roster
