-- Reports what a new player does to the roster under the first-run hint, and what comes of it: the
-- notches of the wheel and the presses it hears, the keys, whether the roster moves or the chat
-- opens, and which hero reaches the field. The window test plays and reads.
return function()
    local Roster, Session, Chat = Sample.Roster, Sample.Session, Sample.Chat
    local view = Roster.View()
    assert(Sample.Hint.Mask(), "a fresh start shows no hint")
    while #Session.heroes < 1000 or view:GetAllUsedCells().Count == 0 do
        WaitForNextFrame()
    end
    local onKey = CustomKeyEvent.OnCustomKeyDown
    function CustomKeyEvent.OnCustomKeyDown(key)
        onKey(key)
        print("Key " .. key)
    end
    local rest, notches, presses, releases = view.content.anchoredPosition.y, 0, 0, 0
    print("The hint is up")
    local moved, opened = false, false
    while true do
        local wheel = math.abs(Engine.Input.mouseScrollDelta.y)
        if wheel > 0 then
            notches = notches + wheel
            print(("The wheel turned %d notches"):format(notches))
        end
        if Engine.Input.GetMouseButtonDown(0) then
            presses = presses + 1
            print(("Pressed %d times"):format(presses))
        end
        if Engine.Input.GetMouseButtonUp(0) then
            releases = releases + 1
            print(("Released %d times"):format(releases))
        end
        if not moved and view.content.anchoredPosition.y ~= rest then
            moved = true
            print("The roster moved under the hint")
        end
        if not opened and Chat.Parts().panel then
            opened = true
            print("The chat opened under the hint")
        end
        if Sample.Battle.Unit() then
            local shown = Engine.SceneObject.Find("BattleHud/Bar/Label"):GetComponent(Engine.UI.Text)
            print(shown.text == Session.heroes[1].name and "The first hero reached the field"
                or "Another hero reached the field: " .. shown.text)
            return
        end
        WaitForNextFrame()
    end
end
