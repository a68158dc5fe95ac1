local TableViews = require("Widgets.TableViews")
local waitSeconds = TableViews.waitSeconds

-- Starts a roll and writes down what the scripts hear.
local function roll(view, delay, options)
    options = options or {}
    local heard = { started = {}, landed = {}, finished = 0 }
    view:PlayGachaAnimation(delay, 0.05, Vector3(0, 0, 0), Vector3(20, 20, 0),
        function(table, cell)
            assert(table == view)
            heard.started[#heard.started + 1] = cell:GetIndex()
            if options.onStart then
                options.onStart(cell)
            end
        end,
        function(_, cell) heard.landed[#heard.landed + 1] = cell:GetIndex() end,
        function() heard.finished = heard.finished + 1 end)
    return heard
end

local function list(numbers)
    return table.concat(numbers, " ")
end

case("the live cells fly in one after another, and the roll ends once", function()
    local view = TableViews.new(5)
    view:ReloadData()
    local heard = roll(view, 0.2)
    equal(list(heard.started), "0 1 2 3 4")
    local face = TableViews.face(view:CellAtIndex(4))
    equal(face.localScale, Vector3(0, 0, 0))
    equal(face:GetComponent(Engine.CanvasGroup).alpha, 0)
    -- Each flight takes three times the base duration.
    waitSeconds(0.3)
    equal(list(heard.landed), "0")
    equal(face.localScale, Vector3(0, 0, 0))
    waitSeconds(1.2)
    equal(list(heard.landed), "0 1 2 3 4")
    equal(heard.finished, 1)
    equal(face.localScale, Vector3(1, 1, 1))
    equal(face:GetComponent(Engine.CanvasGroup).alpha, 1)
    near(face.anchoredPosition, Vector2(0, 0), 1e-3)
    -- The state is cleared: a resume does nothing.
    view:ResumeGachaAnimation()
    waitSeconds(0.2)
    equal(heard.finished, 1)
end)

case("a start callback holds the roll, and a resume goes on with the next cell or the same", function()
    local view = TableViews.new(5)
    view:ReloadData()
    local heard = roll(view, 0.1, { onStart = function(cell)
        if cell:GetIndex() == 2 then
            view:StopGachaAnimation()
        end
    end })
    equal(list(heard.started), "0 1 2")
    waitSeconds(0.3)
    view:ResumeGachaAnimation(true)
    equal(list(heard.started), "0 1 2 3 4")
    waitSeconds(1)
    equal(heard.finished, 1)

    local held = false
    local again = roll(view, 0.1, { onStart = function(cell)
        if cell:GetIndex() == 2 and not held then
            held = true
            view:StopGachaAnimation()
        end
    end })
    waitSeconds(0.3)
    view:ResumeGachaAnimation(false)
    equal(list(again.started), "0 1 2 2 3 4")
    waitSeconds(1)
    equal(again.finished, 1)
end)

case("after the visible cells the table scrolls on, and the roll ends at the last data cell", function()
    local view = TableViews.new(10)
    view:ReloadData()
    local heard = roll(view, 0.05)
    waitUntil(function() return view.isStartMove end)
    equal(list(heard.landed), "0 1 2 3 4")
    waitUntil(function() return heard.finished > 0 end)
    assert(not view.isStartMove)
    equal(heard.landed[#heard.landed], 9)
    equal(view.content.anchoredPosition.y, 20 + 200 + 30)
end)

case("with animations off only the finish action runs", function()
    local view = TableViews.new(5)
    view:ReloadData()
    view.enableAnimation = false
    local heard = roll(view, 0.1)
    equal(heard.finished, 1)
    equal(#heard.started, 0)
    equal(TableViews.face(view:CellAtIndex(0)).localScale, Vector3(1, 1, 1))
end)

case("flights end with their view", function()
    local view = TableViews.new(5)
    view:ReloadData()
    local heard = roll(view, 0.2)
    local face = TableViews.face(view:CellAtIndex(4))
    waitSeconds(0.1)
    Engine.Object.DestroyImmediate(view)
    waitSeconds(1.5)
    equal(#heard.landed, 0)
    equal(face.localScale, Vector3(0, 0, 0))
end)
