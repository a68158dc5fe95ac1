local TableViews = require("Widgets.TableViews")
local Screens = require("UI.Screens")
local UnfixedTableView = UIExpand.UnfixedTableView
local SceneObject, Object = Engine.SceneObject, Engine.Object
local Sequence = UnfixedTableView.CreateSequence

-- Rows are 12 to 36 high, a gap of 5 after each; the view and its viewport are 100 high.
local function rowHeight(index)
    return 12 + (index * 7) % 25
end

local function new(count, options)
    options = options or {}
    local canvas = Screens.canvas()
    local view = Screens.add(canvas, UnfixedTableView, options.x or 0, options.y or 0, 100, 100)
    view.gameObject:AddComponent(Engine.UI.RectClip)
    view.horizontal, view.vertical = false, true
    view.inertia, view.movementType = false, Engine.UI.ScrollMovement.Unrestricted
    view.content = SceneObject.New("Content", view.transform):AddComponent(Engine.RectTransform)
    view.cellAssetPath = options.path or "Assets/UI/Row.prefab"
    view.numOfCell = count
    view.createSequence = options.sequence or Sequence.BottomToTop
    local heights = options.heights or rowHeight
    view.cellCreateCall = function(_, cell)
        cell:SetHeight(heights(cell:GetIndex()))
    end
    return view
end

-- The live cells by index, each with its offset from the content's leading edge.
local function live(view)
    local cells = {}
    for i = 0, view.numOfCell - 1 do
        local cell = view:CellAtIndex(i)
        if cell then
            local y = cell._rectTransform.anchoredPosition.y
            cells[#cells + 1] = { index = i, cell = cell,
                offset = view.createSequence == Sequence.BottomToTop and y or -y }
        end
    end
    return cells
end

local function indices(view)
    local list = {}
    for _, entry in ipairs(live(view)) do
        list[#list + 1] = entry.index
    end
    return table.concat(list, " ")
end

-- The visible band, measured from the content's leading edge.
local function band(view)
    local y, height = view.content.anchoredPosition.y, view.content.rect.height
    local start = view.createSequence == Sequence.BottomToTop and -y or y
    local finish = start + 100
    if start < 0 then
        finish = math.min(100, height)
    end
    if finish > height then
        start = math.max(height - 100, 0)
    end
    return start, finish
end

-- Live cells are a run of indices laid out a gap apart, and together cover the visible band.
local function whole(view)
    local cells = live(view)
    assert(#cells > 0 or view.numOfCell == 0, "no live cell")
    local bottomUp = view.createSequence == Sequence.BottomToTop
    for k = 2, #cells do
        local earlier, later = cells[k - 1], cells[k]
        if later.index ~= earlier.index + 1 then
            return false, ("live %d then %d"):format(earlier.index, later.index)
        end
        -- Going down the list goes toward the leading edge from the top in one order, away from it in
        -- the other.
        local upper, lower = bottomUp and earlier or later, bottomUp and later or earlier
        if math.abs(lower.offset + lower.cell:GetHeight() + view.padding - upper.offset) > 1e-3 then
            return false, ("rows %d and %d are not a gap apart"):format(earlier.index, later.index)
        end
    end
    if #cells == 0 then
        return true
    end
    local low, high = math.huge, -math.huge
    for _, entry in ipairs(cells) do
        low = math.min(low, entry.offset)
        high = math.max(high, entry.offset + entry.cell:GetHeight() + view.padding)
    end
    local first, last = cells[1].index, cells[#cells].index
    local startsList = bottomUp and last == view.numOfCell - 1 or first == 0
    local endsList = bottomUp and first == 0 or last == view.numOfCell - 1
    local start, finish = band(view)
    -- The gap after a parked row may stand at either end of the band.
    local slack = view.padding + 1e-3
    if (low > start + slack and not startsList) or (high < finish - slack and not endsList) then
        return false, ("cells %d..%d at %g..%g, band %g..%g"):format(first, last, low, high, start, finish)
    end
    return true
end

local function scrollTo(view, y)
    view.content.anchoredPosition = Vector2(0, y)
    waitFrames(1)
    assert(whole(view))
end

-- Up a chat, a step a frame, until its first row shows.
local function scrollToTop(view, step)
    local y = view.content.anchoredPosition.y
    while not view:CellAtIndex(0) do
        y = y - step
        scrollTo(view, y)
    end
    return y
end

-- From the content's bottom (0) to its top, a few units a frame, checking every frame.
-- The content grows as rows come into view past its end, so its end is read as it goes.
local function scrollThrough(view, step)
    local sign = view.createSequence == Sequence.BottomToTop and -1 or 1
    local y = 0
    while y <= view.content.rect.height - 100 + step do
        scrollTo(view, sign * y)
        y = y + step
    end
    y = view.content.rect.height - 100
    scrollTo(view, sign * y)
    while y > 0 do
        y = math.max(y - step, 0)
        scrollTo(view, sign * y)
    end
end

case("a chat list fills from its bottom, newest lowest, and scrolls end to end", function()
    local view = new(20)
    local filled = {}
    view.cellCreateCall = function(table, cell)
        assert(table == view)
        filled[#filled + 1] = cell:GetIndex()
        cell:SetHeight(rowHeight(cell:GetIndex()))
    end
    view:ReloadData()
    -- 19 (20 high), 18 (13), 17 (31), 16 (24): 108 reaches the 100 of the viewport.
    equal(table.concat(filled, " "), "19 18 17 16")
    equal(indices(view), "16 17 18 19")
    equal(view:CellAtIndex(19)._rectTransform.anchoredPosition, Vector2(0, 0))
    equal(view:CellAtIndex(18)._rectTransform.anchoredPosition, Vector2(0, 25))
    equal(view:GetBottomCell(), view:CellAtIndex(19))
    equal(view.viewSize, Vector2(100, 100))
    equal(view:GetViewSize(), Vector2(100, 100))
    equal(view.content.rect.height, 108)
    scrollThrough(view, 7)
    -- Every row was taken at one time or another, from no more cells than a window needs.
    assert(view.content.rect.height > 400, "the content did not grow with the rows")
    assert(view.content.childCount <= 9, "cells were made rather than reused: " .. view.content.childCount)
end)

case("top to bottom, the first row is at the top and the list scrolls end to end", function()
    local view = new(20, { sequence = Sequence.TopToBottom })
    view:ReloadData()
    -- 12, 19, 26 and 33 high: 110 reaches the viewport.
    equal(indices(view), "0 1 2 3")
    equal(view:CellAtIndex(1)._rectTransform.anchoredPosition, Vector2(0, -17))
    scrollThrough(view, 9)
    -- Pulled past the top, the band still starts at the content's start.
    scrollTo(view, -30)
    equal(indices(view), "0 1 2 3")
end)

case("items shorter than the viewport hang from its top, and appends grow it past the margin", function()
    local view = new(0)
    view.cellsOffset = Vector2(3, 10)
    view.cellCreateCall = function(_, cell) cell:SetHeight(20) end
    view:ReloadData()
    equal(indices(view), "")
    assert(view:AddCellToEnd())
    -- Its top 10 below the viewport's top.
    equal(view:CellAtIndex(0)._rectTransform.anchoredPosition, Vector2(3, 70))
    assert(view:AddCellToEnd())
    equal(view:CellAtIndex(1)._rectTransform.anchoredPosition, Vector2(3, 45))
    assert(view:AddCellToEnd())
    assert(view:AddCellToEnd())
    -- The fourth would stand at -5: the alignment ends and everything moves up by 15.
    equal(view:CellAtIndex(3)._rectTransform.anchoredPosition, Vector2(3, 10))
    equal(view:CellAtIndex(0)._rectTransform.anchoredPosition, Vector2(3, 85))
    equal(view.content.rect.height, 115)
    -- From now on an append lands at the bottom and shows the end.
    assert(view:AddCellToEnd())
    equal(view:CellAtIndex(4)._rectTransform.anchoredPosition, Vector2(3, 0))
    equal(view.content.rect.height, 125)
    equal(view.content.anchoredPosition.y, 0)
    equal(view.numOfCell, 5)

    -- Short rows that a reload sees: aligned to the top, the last lowest.
    local short = new(3)
    short.cellCreateCall = function(_, cell) cell:SetHeight(20) end
    short:ReloadData()
    equal(short:CellAtIndex(0)._rectTransform.anchoredPosition, Vector2(0, 75))
    equal(short:CellAtIndex(2)._rectTransform.anchoredPosition, Vector2(0, 25))
end)

case("a chat appends while scrolled up, loses its only live row, and scrolls back down", function()
    -- The rows' heights are the chat's data. Row 10 is taller than the viewport, so that it can be
    -- the only live row.
    local rows = {}
    for i = 0, 29 do
        rows[i + 1] = i == 10 and 150 or rowHeight(i)
    end
    local view = new(30, { heights = function(i) return rows[i + 1] end })
    view:ReloadData()
    local y = view.content.anchoredPosition.y
    while #live(view) ~= 1 or not view:CellAtIndex(10) do
        y = y - 10
        scrollTo(view, y)
    end
    assert(not view:CellAtIndex(29), "the end is still live")
    rows[31], rows[32] = 18, 22
    assert(not view:AddCellToEnd(), "an append out of view placed a cell")
    assert(not view:AddCellToEnd())
    equal(view.numOfCell, 32)
    equal(view.resizeIndex, 30)
    equal(indices(view), "10")

    table.remove(rows, 11)
    view:RemoveCell(10)
    equal(view.numOfCell, 31)
    assert(#live(view) >= 1, "the band stayed blank after the removal")
    assert(whole(view))
    scrollTo(view, y + 10)
    scrollTo(view, y - 10)

    -- Down to the newest, then past the end: each row appended while away makes room as it comes,
    -- and the content moves with it, so that nothing jumps.
    while y < 0 do
        y = math.min(y + 9, 0)
        scrollTo(view, y)
    end
    for _ = 1, 3 do
        local shown = view:GetBottomCell()
        local at = shown._rectTransform.anchoredPosition.y + 10
        scrollTo(view, 10)
        equal(shown._rectTransform.anchoredPosition.y + view.content.anchoredPosition.y, at)
    end
    assert(view:CellAtIndex(30), "the newest row never showed")
    equal(view.resizeIndex, -1)
end)

case("two removals in one frame, one not live, and a removal of the last appended item", function()
    local view = new(20)
    view:ReloadData()
    view:RemoveCell(18)
    view:RemoveCell(17)
    equal(view.numOfCell, 18)
    assert(whole(view))
    equal(view:CellAtIndex(17)._rectTransform.anchoredPosition, Vector2(0, 0))
    equal(view:CellAtIndex(16)._rectTransform.anchoredPosition, Vector2(0, 25))
    -- Not live and no records: only the count changes.
    local before = view:CellAtIndex(16)._rectTransform.anchoredPosition
    view:RemoveCell(2)
    equal(view.numOfCell, 17)
    equal(view:CellAtIndex(16)._rectTransform.anchoredPosition, before)
    -- Out of range, negative or not: nothing at all.
    view:RemoveCell(-1)
    local shown = indices(view)
    view:RemoveCell(17)
    equal(view.numOfCell, 17)
    equal(indices(view), shown)

    scrollToTop(view, 10)
    assert(not view:AddCellToEnd())
    equal(view.resizeIndex, 17)
    view:RemoveCell(17)
    equal(view.resizeIndex, -1)
    equal(view.numOfCell, 17)
end)

case("recorded heights stay one per item and give back what a shorter row no longer needs", function()
    local short = false
    local view = new(20, { sequence = Sequence.TopToBottom, heights = function() return short and 20 or 30 end })
    view.saveHeight = true
    view:ReloadData()
    -- Raised behind the view's back, then appended to while the end is out of view.
    view.numOfCell = 24
    assert(view:AddCellToEnd() == false)
    equal(view.numOfCell, 25)
    scrollThrough(view, 13)
    local full = view.content.rect.height
    equal(full, 25 * 35 + 5)
    -- Rows that come back 10 shorter than their records shrink the content by as much each.
    short = true
    local retaken = 0
    view.cellCreateCall = function(_, cell)
        retaken = retaken + 1
        cell:SetHeight(20)
    end
    scrollThrough(view, 13)
    assert(retaken > 0)
    assert(view.content.rect.height < full, "the content kept the old heights")
    assert(view.content.rect.height >= 25 * 25, "the content collapsed: " .. view.content.rect.height)

    -- A removal takes the record's height out, live or not.
    scrollTo(view, 0)
    local before = view.content.rect.height
    view:RemoveCell(15)
    equal(view.content.rect.height, before - 25)
    equal(view.numOfCell, 24)
    scrollThrough(view, 17)
end)

case("ReloadCell moves its neighbours by its change, and refreshes call back for live cells", function()
    local view = new(20)
    view:ReloadData()
    local above = view:CellAtIndex(17)._rectTransform.anchoredPosition.y
    view.cellCreateCall = function(_, cell) cell:SetHeight(rowHeight(cell:GetIndex()) + 10) end
    view:ReloadCell(18)
    equal(view:CellAtIndex(17)._rectTransform.anchoredPosition.y, above + 10)
    view:ReloadCell(5)
    local refreshed = {}
    view.cellRefreshCall = UnfixedTableView.CellCall(function(_, cell)
        refreshed[#refreshed + 1] = cell:GetIndex()
    end)
    view:RefreshCell(19)
    view:RefreshCell(3)
    view:RefreshAllCell()
    equal(table.concat(refreshed, " "), "19 " .. indices(view):gsub("(%d+) (%d+) (%d+) (%d+)", "%4 %3 %2 %1"))
end)

case("callbacks that reload, remove, append, destroy or raise leave the list whole", function()
    local view = new(40)
    local reloaded = false
    view.cellCreateCall = function(table, cell)
        cell:SetHeight(rowHeight(cell:GetIndex()))
        if cell:GetIndex() == 30 and not reloaded then
            reloaded = true
            table:ReloadData()
        end
    end
    view:ReloadData()
    local y = 0
    while not reloaded do
        y = y - 10
        view.content.anchoredPosition = Vector2(0, y)
        waitFrames(1)
    end
    equal(indices(view), "36 37 38 39")
    waitFrames(1)
    assert(whole(view))

    view.cellRefreshCall = function(table) table:ReloadData() end
    view:RefreshAllCell()
    equal(indices(view), "36 37 38 39")
    view.cellRefreshCall = nil

    local removed = false
    view.cellCreateCall = function(table, cell)
        cell:SetHeight(rowHeight(cell:GetIndex()))
        if not removed then
            removed = true
            table:RemoveCell(cell:GetIndex())
            table:AddCellToEnd()
        end
    end
    for y = 0, 300, 13 do
        scrollTo(view, -y)
    end

    Test.ExpectError("no data for 20")
    local failed = false
    view.cellCreateCall = function(_, cell)
        if cell:GetIndex() == 20 and not failed then
            failed = true
            error("no data for 20")
        end
        cell:SetHeight(rowHeight(cell:GetIndex()))
    end
    local y = view.content.anchoredPosition.y
    while not view:CellAtIndex(15) do
        y = y - 10
        scrollTo(view, y)
    end
    assert(failed)

    view.cellCreateCall = function(_, cell)
        cell:SetHeight(rowHeight(cell:GetIndex()))
        if cell:GetIndex() == 10 then
            Object.DestroyImmediate(cell.gameObject)
        end
    end
    for y = view.content.rect.height - 100, 0, -15 do
        scrollTo(view, -y)
    end
    assert(whole(view))

    -- A callback that ends the view itself.
    view.cellCreateCall = function(table) Object.DestroyImmediate(table.gameObject) end
    view:ReloadData()
end)

case("rows of no height, a template destroyed, and no template at all", function()
    local view = new(100000)
    view.padding = 0
    view.cellCreateCall = function(_, cell) cell:SetHeight(0) end
    view:ReloadData()
    assert(view.content.childCount <= 1100, "cells without end: " .. view.content.childCount)
    view.numOfCell = 3
    view.padding = 5
    view.cellCreateCall = nil

    local missing = new(3, { path = "Assets/UI/Missing.prefab" })
    Test.ExpectWarning("Can not find asset bundle path in resource map by path:")
    missing:ReloadData()
    equal(indices(missing), "")
    missing.content.anchoredPosition = Vector2(0, -40)
    waitFrames(1)
    equal(missing:AddCellToEnd(), false)
    equal(missing:CellAtIndex(0), nil)

    local orphan = new(20)
    orphan:ReloadData()
    -- The template is the first cell; destroying it, and the parked cells, leaves none to copy.
    for i = orphan.content.childCount - 1, 0, -1 do
        Object.DestroyImmediate(orphan.content:GetChild(i).gameObject)
    end
    orphan.content.anchoredPosition = Vector2(0, -80)
    waitFrames(1)
    orphan.cellAssetPath = ""
    orphan:ReloadData()
    equal(indices(orphan), "")
    orphan.cellAssetPath = "Assets/UI/Row.prefab"
    orphan:ReloadData()
    equal(indices(orphan), "16 17 18 19")
end)

local function sameColor(actual, expected)
    return math.abs(actual.r - expected.r) < 0.05 and math.abs(actual.g - expected.g) < 0.05
        and math.abs(actual.b - expected.b) < 0.05
end

case("a list scrolled end to end shows rows and gaps, never a blank band", function()
    Screens.fresh(120, 120)
    local view = new(20, { x = 10, y = 10 })
    local colors = { Color(0.9, 0.2, 0.2, 1), Color(0.2, 0.8, 0.3, 1) }
    view.cellCreateCall = function(_, cell)
        cell:SetHeight(rowHeight(cell:GetIndex()))
        TableViews.face(cell):GetComponent(Engine.UI.Image).color = colors[cell:GetIndex() % 2 + 1]
    end
    view:ReloadData()
    local screen = Engine.Texture2D.New(120, 120)
    local function look(y)
        view.content.anchoredPosition = Vector2(0, y)
        waitFrames(1)
        WaitForEndOfFrame()
        screen:ReadPixels(Engine.Rect.New(0, 0, 120, 120))
        -- A run of background taller than the gap is a blank band; at the list's ends the
        -- content keeps a margin of two gaps.
        local first, run = 10, 0
        for row = 10, 110 do
            local pixel = row < 110 and screen:GetPixel(50, row)
            if row < 110 and not (sameColor(pixel, colors[1]) or sameColor(pixel, colors[2])) then
                run = run + 1
            else
                if run > ((first == 10 or row == 110) and 11 or 5) then
                    local file = io.open(Test.scratchDirectory .. "/UnfixedTableView.png", "wb")
                    file:write(screen:EncodeToPNG())
                    file:close()
                    error(("a blank band from %d to %d with the content at %g"):format(first, row, y))
                end
                first, run = row + 1, 0
            end
        end
    end
    -- A unit past the end reveals the next row.
    local y = 0
    while y <= view.content.rect.height - 94 do
        look(-math.min(y, view.content.rect.height - 99))
        y = y + 6
    end
    assert(view:CellAtIndex(0), "the top was not reached")
    for back = view.content.rect.height - 100, 0, -6 do
        look(-back)
    end
    local file = io.open(Test.scratchDirectory .. "/UnfixedTableView.png", "wb")
    file:write(screen:EncodeToPNG())
    file:close()
end)
