-- The first-run hint: a mask darkens the roster but for a hole over the first hero, so that only
-- that hero can be picked, and a note beside it says what to do. A tap anywhere else makes the
-- note nudge; the first pick of the hero ends the hint, for this run and the later ones. The hole
-- lets through whatever the pointer does, the wheel and drags too: the roster is held at its top
-- while the hint is up, so that the hole always shows the first hero.
local Palette = require("Game.Palette")
local Roster = require("Game.Roster")
local Ui = require("Game.Ui")
local ScreenCamera = require("Game.ScreenCamera")
local Object, Stored = Engine.Object, Engine.StoredSettings

local Hint = { outside = 0 }
local DONE = "Sample.HintDone"
local NUDGE_SECONDS = 0.5
local canvas, mask, spot, note, nudged

local function update()
    -- The mask cuts its hole about its target's pivot, and rows hang from their top left corner:
    -- the target is a spot over the whole of the first hero's row, pivoted in its middle. It moves
    -- to whichever cell shows that row; while the row is scrolled away the spot is hidden, and the
    -- mask steps aside.
    local cell = Roster.View():CellAtIndex(0)
    if cell and spot.parent ~= cell.transform then
        spot:SetParent(cell.transform, false)
    end
    spot.gameObject:SetActive(cell ~= nil)
    mask.uiCamera = ScreenCamera.Fit()
    local left = nudged and nudged - Engine.Time.time
    note.color = left and left > 0 and Palette.text or Palette.gold
    note.transform.localScale = Vector3.one * (left and left > 0 and 1 + 0.08 * left / NUDGE_SECONDS or 1)
end

-- The mask asks for every test of a pointer outside the hole; the note answers presses.
local function outside()
    Hint.outside = Hint.outside + 1
    if Engine.Input.GetMouseButton(0) then
        nudged = Engine.Time.time + NUDGE_SECONDS
    end
end

-- Shows the hint over the roster's list, unless it was done with.
function Hint.Open(uiCanvas)
    canvas = uiCanvas
    if mask or Stored.GetInt(DONE, 0) == 1 then
        return
    end
    Roster.Hold(true)
    mask = Ui.rect(canvas, "Hint", Vector2.zero, Vector2.one).gameObject:AddComponent(UIExpand.UIMask)
    mask.color = Color(Palette.ink.r, Palette.ink.g, Palette.ink.b, 0.8)
    mask.clickEventFun = outside
    spot = Ui.rect(mask.transform, "Spot", Vector2.zero, Vector2.one)
    mask.targetRectTransform = spot
    -- Beside the first row, in the column left of the list.
    note = Ui.label(mask.transform, "Your first hero.\nTap to train!  ›", 24, Palette.gold,
        Engine.TextAnchor.MiddleRight, Vector2(0.5, 1), Vector2(0.5, 1), { -620, -220, 400, 104 })
    note.overflow = Engine.TextOverflow.Overflow
    GameManager.GetInstance():AddUpdateDelegate(update)
    update()
end

-- Ends the hint for good: the hero was picked.
function Hint.Done()
    if not mask then
        return
    end
    GameManager.GetInstance():RemoveUpdateDelegate(update)
    Roster.Hold(false)
    Object.Destroy(spot.gameObject)
    Object.Destroy(mask.gameObject)
    mask, spot, note, nudged = nil, nil, nil, nil
    Stored.SetInt(DONE, 1)
    Stored.Save()
end

-- Shows the hint again, as on the first run.
function Hint.Again()
    Stored.DeleteKey(DONE)
    Stored.Save()
    Hint.Open(canvas)
end

function Hint.Mask()
    return mask
end

return Hint
