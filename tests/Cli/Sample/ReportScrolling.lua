-- Reports how many rows down the roster shows, each row that it passes on a separate line, and
-- when it is back at the top; and says so if the list moves before anyone scrolls it. The window
-- test turns the wheel and reads.
local rowHeight = 92

return function()
    -- A player who has been here before: no first-run hint keeps the wheel from the list.
    Sample.Hint.Done()
    local view = Sample.Roster.View()
    while view:GetAllUsedCells().Count == 0 do
        WaitForNextFrame()
    end
    local rest = view.content.anchoredPosition.y
    while #Sample.Session.heroes < 1000 do
        if view.content.anchoredPosition.y ~= rest then
            print("The list moved by itself")
            rest = view.content.anchoredPosition.y
        end
        WaitForNextFrame()
    end
    print("The roster is in")
    local row = 0
    while true do
        local now = math.floor((view.content.anchoredPosition.y - rest) / rowHeight + 0.5)
        local step = now > row and 1 or -1
        while row ~= now do
            row = row + step
            print(row == 0 and "Back at the top" or "row " .. row)
        end
        WaitForNextFrame()
    end
end
