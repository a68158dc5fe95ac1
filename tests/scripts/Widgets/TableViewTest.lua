local TableViews = require("Widgets.TableViews")
local TableView = UIExpand.TableView

-- Rows are 20 high with a gap of 5, so a view 100 high meets five of them.
case("a reload builds the cells that meet the window, and the callback fills each", function()
    local view, content = TableViews.new(20)
    local filled, duringReload = {}, nil
    view.cellCreateCall = TableView.CellCall(function(table, cell)
        assert(table == view)
        filled[#filled + 1] = cell:GetIndex()
        duringReload = view.reloading
    end)
    view:ReloadData()
    equal(table.concat(filled, " "), "0 1 2 3 4")
    assert(duringReload and not view.reloading)
    equal(TableViews.live(view), "0 1 2 3 4")
    assert(TableViews.placed(view))
    equal(view:OffsetFromIndex(3), Vector2(0, -75))
    equal(view:OffsetFromIndex(20), Vector2(0, -500))
    raises("not among", view.OffsetFromIndex, view, 21)
    equal(content.rect.height, 500)
    equal(content.anchoredPosition, Vector2(0, 100))
    equal(view.numCellsPerRow, 1)
    equal(view:CellSize(), Vector2(100, 20))
    equal(view:GetViewSize(), Vector2(100, 100))
    -- The template and five copies.
    equal(content.childCount, 5)
    equal(view:CellAtIndex(2):GetIndex(), 2)
    equal(view:CellAtIndex(7), nil)
end)

case("scrolling recycles the row that left and fills the one that came with the same cell", function()
    local view, content = TableViews.new(20)
    local log = {}
    view.cellRemoveCall = function(_, cell) log[#log + 1] = "out " .. cell:GetIndex() end
    view.cellCreateCall = function(_, cell) log[#log + 1] = "in " .. cell:GetIndex() end
    local updates = 0
    view.cellUpdateCall = function() updates = updates + 1 end
    view:ReloadData()
    local first = view:CellAtIndex(0)
    log, updates = {}, 0

    TableViews.scrollTo(view, 125)
    equal(table.concat(log, ", "), "out 0, in 5")
    equal(view:CellAtIndex(5), first)
    equal(updates, 5)
    assert(TableViews.placed(view))

    for y = 150, 500, 35 do
        TableViews.scrollTo(view, y)
        assert(TableViews.placed(view))
    end
    equal(TableViews.live(view), "16 17 18 19")
    equal(content.childCount, 5)
    -- Past the end the window's start is the last cell.
    TableViews.scrollTo(view, 900)
    equal(TableViews.live(view), "19")
end)

case("the size callback is asked about -1 first, and its sizes lay the cells out", function()
    local view = TableViews.new(4)
    local asked = {}
    view.getCellSizeCall = TableView.SizeCall(function(index, template)
        asked[#asked + 1] = index
        assert(template:GetCellSize() == Vector2(100, 20))
        return Vector2(100, 10 + index)
    end)
    view:ReloadData()
    equal(table.concat(asked, " "), "-1 0 1 2 3")
    equal(view:OffsetFromIndex(1), Vector2(0, -15))
    equal(view:OffsetFromIndex(3), Vector2(0, -48))
    equal(view:OffsetFromIndex(4), Vector2(0, -66))
    equal(view.lastCellSize, Vector2(100, 13))
    -- Offsets count from the content's bottom: on a cell's start is that cell, on the end past it.
    local height = view.content.rect.height
    equal(height, 100)
    equal(view:IndexFromOffset(height - 31), 2)
    equal(view:IndexFromOffset(height - 30.5), 1)
    equal(view:IndexFromOffset(height - 66), -1)
end)

case("narrow cells stand side by side, and a search lands on a row's last cell", function()
    local view = TableViews.new(30, { path = "Assets/UI/Tile.prefab" })
    view.padding, view.cellsOffset, view.rootPadding = Vector2(5, 5), Vector2(2, 0), Vector2(10, 4)
    view:ReloadData()
    equal(view.numCellsPerRow, 3)
    equal(view:OffsetFromIndex(0), Vector2(2, -10))
    equal(view:OffsetFromIndex(2), Vector2(72, -10))
    equal(view:OffsetFromIndex(4), Vector2(37, -35))
    equal(view.content.rect.height, 10 + 9 * 25 + 25 + 4)
    -- Rows 0 to 3 meet the window.
    equal(TableViews.live(view), "0 1 2 3 4 5 6 7 8 9 10 11")
    view.extraAddCellNum = 2
    view:ReloadData(false)
    equal(TableViews.live(view), "0 1 2 3 4 5 6 7 8 9 10 11 12 13")
end)

case("the drawing order follows the indices when asked to", function()
    local view, content = TableViews.new(20)
    view.forceOrder = 3
    view:ReloadData()
    TableViews.scrollTo(view, 125)
    local lowest = view:CellAtIndex(1)
    equal(lowest.transform:GetSiblingIndex(), 4)
    equal(view:CellAtIndex(5).transform:GetSiblingIndex(), 0)
    view.forceOrder = 2
    TableViews.scrollTo(view, 150)
    equal(view:CellAtIndex(2).transform:GetSiblingIndex(), 0)
    equal(content.childCount, 5)
end)

case("no cells, and a template that does not load", function()
    local view, content = TableViews.new(0)
    view:ReloadData()
    equal(view:GetAllUsedCells().Count, 0)
    equal(view:IndexFromOffset(0), -1)
    equal(content.rect.height, 100)

    local broken = TableViews.new(3, { path = "Assets/UI/Missing.prefab" })
    Test.ExpectWarning("Can not find asset bundle path in resource map by path:")
    raises("does not load", broken.ReloadData, broken)
    assert(not broken.reloading)
end)

case("a count or a row width changed without a reload is not read past", function()
    local view = TableViews.new(10)
    view:ReloadData()
    view.numOfCell = 1000
    view.numCellsPerRow = 0
    TableViews.scrollTo(view, 300)
    equal(TableViews.live(view), "8 9")
    view:SetPositionByIndex(500)
    view:RemoveCell(500)
    view.cellAssetPath = ""
    view:ReloadData()
    equal(TableViews.live(view), "0 1 2 3 4")
end)

case("a callback may reload or remove during a pass, and a Lua error ends the reload", function()
    local view = TableViews.new(20)
    local reloads = 0
    view.cellCreateCall = function(table, cell)
        if cell:GetIndex() == 6 and reloads == 0 then
            reloads = 1
            table:ReloadData()
        end
    end
    view:ReloadData()
    TableViews.scrollTo(view, 150)
    equal(reloads, 1)
    equal(TableViews.live(view), "0 1 2 3 4")
    assert(TableViews.placed(view))
    view:SetPositionByIndex(2)
    equal(TableViews.live(view), "2 3 4 5 6")

    view.cellRemoveCall = function(table, cell)
        if cell:GetIndex() == 2 then
            table:RemoveCell(10)
        end
    end
    TableViews.scrollTo(view, 175)
    equal(view.numOfCell, 19)
    equal(TableViews.live(view), "3 4 5 6 7")
    assert(TableViews.placed(view))

    view.cellRemoveCall = nil
    view.cellCreateCall = function() error("no data") end
    raises("no data", view.ReloadData, view)
    assert(not view.reloading)
    view.cellCreateCall = nil
    view:ReloadData()
    equal(TableViews.live(view), "0 1 2 3 4")
end)

case("ReloadCell, ReloadAllCell and RefreshAllUsedCell call back for live cells", function()
    local view = TableViews.new(20)
    local created, refreshed = {}, {}
    view:ReloadData()
    view.cellCreateCall = function(_, cell) created[#created + 1] = cell:GetIndex() end
    view.refreshCall = function(_, cell) refreshed[#refreshed + 1] = cell:GetIndex() end
    view:ReloadCell(3)
    view:ReloadCell(9)
    view:ReloadAllCell()
    view:RefreshAllUsedCell()
    equal(table.concat(created, " "), "3 0 1 2 3 4")
    equal(table.concat(refreshed, " "), "0 1 2 3 4")
    local cell = view:CellAtIndex(1)
    cell.UserData = { name = "one" }
    equal(cell.UserData.name, "one")
    cell:SetHeight(30)
    equal(cell:GetHeight(), 30)
    cell:SetOffsetY(-2)
    near(cell._rectTransform.anchoredPosition, Vector2(0, -27))
    raises("invalid arguments to method: UIExpand.TableView.ReloadData", view.ReloadData, view, true, 1)
end)

local sameColor = require("UI.Screens").sameColor

-- The pointer starts over the gap below row 0; a notch moves 30, so a gap comes under it again
-- every fifth notch.
case("the wheel reaches the list between its rows, down to the last row and back", function()
    local view, content = TableViews.new(20, { x = 300 })
    view.movementType = Engine.UI.ScrollMovement.Clamped
    view:ReloadData()
    Test.PostMouseMove(Vector2(350, 77))
    local function turn(notches, direction)
        for _ = 1, notches do
            Test.PostWheel(Vector2(0, direction))
            waitFrames(1)
        end
    end
    turn(14, -1)
    equal(content.anchoredPosition.y, 500)
    assert(view:CellAtIndex(19), "the last row is not shown")
    turn(14, 1)
    equal(content.anchoredPosition.y, 100)
end)

case("a list that is reloaded to its start rests there", function()
    local view, content = TableViews.new(0, { x = 300 })
    view.movementType, view.inertia = Engine.UI.ScrollMovement.Elastic, true
    -- Before its first reload the content is a line along the view's top, so it springs.
    content:SetAnchors(Vector2(0, 1), Vector2(1, 1))
    content.sizeDelta = Vector2.zero
    waitFrames(3)
    assert(view.velocity.y ~= 0, "no spring to stop")
    view.numOfCell = 20
    view:ReloadData(true)
    local y = content.anchoredPosition.y
    for _ = 1, 20 do
        waitFrames(1)
        equal(content.anchoredPosition.y, y)
    end
end)

case("a filled list looks right", function()
    Test.OpenScreen(120, 120)
    local earlier = Engine.SceneObject.Find("Canvas")
    while earlier do
        Engine.Object.DestroyImmediate(earlier)
        earlier = Engine.SceneObject.Find("Canvas")
    end
    local view = TableViews.new(20, { x = 10, y = 10 })
    local colors = { Color(0.9, 0.2, 0.2, 1), Color(0.2, 0.8, 0.3, 1) }
    view.cellCreateCall = function(_, cell)
        TableViews.face(cell):GetComponent(Engine.UI.Image).color = colors[cell:GetIndex() % 2 + 1]
    end
    view:ReloadData()
    TableViews.scrollTo(view, 110)
    WaitForEndOfFrame()
    local screen = Engine.Texture2D.New(120, 120)
    screen:ReadPixels(Engine.Rect.New(0, 0, 120, 120))
    local file = io.open(Test.scratchDirectory .. "/TableView.png", "wb")
    file:write(screen:EncodeToPNG())
    file:close()
    -- Row 0 is 10 above the view's top; row 1 starts 15 below it, and row 4 is cut at the bottom.
    local top = 110
    sameColor(screen:GetPixel(50, top - 5), Color(0.9, 0.2, 0.2, 1), 0.02)
    sameColor(screen:GetPixel(50, top - 12), Color(0, 0, 0, 1), 0.02)
    sameColor(screen:GetPixel(50, top - 20), Color(0.2, 0.8, 0.3, 1), 0.02)
    sameColor(screen:GetPixel(50, 12), Color(0.9, 0.2, 0.2, 1), 0.02)
    sameColor(screen:GetPixel(5, top - 20), Color(0, 0, 0, 1), 0.02)
end)
