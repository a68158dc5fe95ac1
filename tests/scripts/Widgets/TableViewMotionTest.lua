local TableViews = require("Widgets.TableViews")
local TableView = UIExpand.TableView
local waitSeconds = TableViews.waitSeconds

local function contentY(view)
    return view.content.anchoredPosition.y
end

case("jumps put a cell at the view's start, and the horizontal one a cell further", function()
    local view = TableViews.new(20)
    view:ReloadData()
    view:SetPositionByIndex(3)
    equal(contentY(view), 175)
    equal(TableViews.live(view), "3 4 5 6 7")
    view:SetPositionByIndex(3, 10)
    equal(contentY(view), 185)
    view:SetPositionByIndex(-1)
    view:SetPositionByIndex(21)
    equal(contentY(view), 185)

    local across = TableViews.new(10, { horizontal = true, width = 200, height = 20, y = 150 })
    across.content.anchoredPosition = Vector2(0, 20)
    across:ReloadData()
    equal(across:OffsetFromIndex(2), Vector2(210, 0))
    across:SetPositionByIndex(2)
    equal(across.content.anchoredPosition.x, -310)
    equal(TableViews.live(across), "2 3 4")
end)

case("animated jumps scroll there, and a jump into view reports its cell", function()
    local view = TableViews.new(20)
    view:ReloadData()
    view:SetPositionByIndexWithAnimation(4, 0, 0.1)
    waitSeconds(0.2)
    equal(contentY(view), 200)
    equal(TableViews.live(view), "4 5 6 7 8")

    local rolled = {}
    view.rollCellsCall = TableView.MoveCellCall(function(index) rolled[#rolled + 1] = index end)
    -- Cell 2 lies above the view: nothing moves.
    view:SetPositionInViewByIndexWithAnimation(2, 0, 0.1)
    waitSeconds(0.2)
    equal(contentY(view), 200)
    -- Only the bottom edge counts.
    assert(view:IsCellFullInView(2))
    -- Cell 10 lies below: its bottom comes to 30 above the view's bottom.
    assert(not view:IsCellFullInView(10))
    view:SetPositionInViewByIndexWithAnimation(10, 30, 0.1)
    waitSeconds(0.2)
    equal(contentY(view), 20 + 250 + 30)
    equal(table.concat(rolled, " "), "10")
    assert(view:IsCellFullInView(10))

    local heard = {}
    view:SetPositionInViewByIndexWithAnimation(14, 0, 0.1, function(k) heard[#heard + 1] = k end)
    waitSeconds(0.2)
    equal(table.concat(heard, " "), "4")
    equal(table.concat(rolled, " "), "10")

    view:SetOffsetWithAnimation(1000, 0.1)
    waitSeconds(0.2)
    equal(contentY(view), 500)
    view:SetOffsetPercent(0.5)
    equal(contentY(view), 250)
end)

case("removing a live cell slides the ones behind it up and refills the end", function()
    local view = TableViews.new(10)
    local filled = {}
    view:ReloadData()
    view.cellCreateCall = function(_, cell) filled[#filled + 1] = cell:GetIndex() end
    local shown = {}
    for i = 0, 4 do
        shown[i] = view:CellAtIndex(i)
    end
    view:RemoveCell(2)
    equal(view.numOfCell, 9)
    -- The row that was deleted takes the end, and its neighbour keeps its own cell.
    equal(shown[2]:GetIndex(), 4)
    equal(shown[3]:GetIndex(), 2)
    equal(table.concat(filled, " "), "4")
    near(shown[2]._rectTransform.anchoredPosition, Vector2(0, -125))
    near(shown[3]._rectTransform.anchoredPosition, Vector2(0, -75))
    waitSeconds(0.3)
    assert(TableViews.placed(view))
    equal(view.content.rect.height, 225)

    -- The last cell goes, and nothing slides.
    view:RemoveCell(8)
    view:RemoveCell(8)
    view:RemoveCell(-1)
    equal(view.numOfCell, 8)
end)

case("removing a cell above the window leaves no row blank", function()
    local view = TableViews.new(20)
    view:ReloadData()
    view:SetPositionByIndex(5)
    view:RemoveCell(1)
    equal(TableViews.live(view), "5 6 7 8 9")
    waitSeconds(0.3)
    assert(TableViews.placed(view))
end)

case("a recycled cell's slide and fade stop", function()
    local view = TableViews.new(20)
    view:ReloadData()
    view:RemoveCell(0)
    view:SetPositionByIndex(10)
    equal(TableViews.live(view), "10 11 12 13 14")
    waitSeconds(0.3)
    assert(TableViews.placed(view))

    view.startFadeValue = 0.2
    view.animationCount = 1
    view:SetPositionByIndex(0)
    view:ReloadData()
    view:SetPositionByIndex(8)
    waitSeconds(0.8)
    assert(TableViews.placed(view))
end)

case("the slide-in staggers the cells by row, and fades them from the start value", function()
    local view = TableViews.new(20)
    view.animationCount, view.startFadeValue = 2, 0.5
    view:ReloadData()
    equal(view.animationCount, 1)
    local first, third = view:CellAtIndex(0), view:CellAtIndex(2)
    near(first._rectTransform.anchoredPosition, Vector2(100, 0))
    equal(first.gameObject:GetComponent(Engine.CanvasGroup).alpha, 0.5)
    -- 0.3 s for the first two rows, 0.4 s for the third and 0.1 s more for each after.
    waitSeconds(0.34)
    near(first._rectTransform.anchoredPosition, Vector2(0, 0))
    assert(third._rectTransform.anchoredPosition.x > 0.5)
    waitSeconds(0.3)
    assert(TableViews.placed(view))

    TableView.disableAllAnimatoin = true
    local other = TableViews.new(20)
    assert(other.disableAllAnimatoin)
    view:ReloadData()
    equal(view.animationCount, 0)
    assert(TableViews.placed(view))
    TableView.disableAllAnimatoin = false
end)

case("named clips start one by one, and a reload shows their end", function()
    local view = TableViews.new(20, { path = "Assets/UI/Popping.prefab" })
    view.aniName, view.animationCount = "pop", 1
    view:ReloadData()
    local first = view:CellAtIndex(0)
    equal(first.gameObject:GetComponent(Engine.CanvasGroup).alpha, 0)
    waitSeconds(0.7)
    assert(TableViews.placed(view))
    view:ReloadData()
    near(TableViews.face(view:CellAtIndex(0)).localPosition.x, 10)
end)

case("the pop animation grows each cell in turn and scrolls on to the rest", function()
    local view = TableViews.new(3)
    view:ReloadData()
    local popped = {}
    view.moveCellCall = function(_, cell) popped[#popped + 1] = cell:GetIndex() end
    view:DoCellsMoveInAnimation()
    equal(TableViews.face(view:CellAtIndex(1)).localScale, Vector3(0, 0, 1))
    local face, largest = TableViews.face(view:CellAtIndex(0)), 0
    waitUntil(function()
        largest = math.max(largest, face.localScale.x)
        return #popped > 0
    end)
    assert(largest > 1.4 and largest <= 1.5)
    equal(table.concat(popped, " "), "0")
    waitSeconds(0.5)
    equal(table.concat(popped, " "), "0 1 2")
    equal(TableViews.face(view:CellAtIndex(2)).localScale, Vector3(1, 1, 1))

    local long = TableViews.new(8)
    long:ReloadData()
    popped = {}
    long.moveCellCall = function(_, cell) popped[#popped + 1] = cell:GetIndex() end
    long:DoCellsMoveInAnimation()
    waitUntil(function() return long.isStartMove end)
    equal(table.concat(popped, " "), "0 1 2 3 4")
    waitSeconds(1.5)
    assert(not long.isStartMove)
    equal(popped[#popped], 7)
end)

case("tweens, delayed clips and scrolls end with their view", function()
    local view = TableViews.new(20, { path = "Assets/UI/Popping.prefab" })
    view:ReloadData()
    local rolled = 0
    view.rollCellsCall = function() rolled = rolled + 1 end
    view:SetPositionInViewByIndexWithAnimation(12, 0, 0.2)
    view:RemoveCell(1)
    view.aniName = "pop"
    view:DoCellsAnimation()
    local content = view.content
    waitFrames(2)
    -- Disabling completes the scroll; nothing runs after the view is gone.
    Engine.Object.DestroyImmediate(view)
    equal(rolled, 1)
    local function pose()
        local seen = {}
        for i = 0, content.childCount - 1 do
            local cell = content:GetChild(i)
            seen[#seen + 1] = tostring(cell.anchoredPosition) .. " "
                .. cell.gameObject:GetComponent(Engine.CanvasGroup).alpha
        end
        return table.concat(seen, ", ")
    end
    local before = pose()
    waitSeconds(0.8)
    equal(rolled, 1)
    equal(pose(), before)
end)
