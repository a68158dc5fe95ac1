local Screens = require("UI.Screens")
local SceneObject, KeyCode, EventSystem = Engine.SceneObject, Engine.KeyCode, Engine.EventSystem

local function writeFile(name, text)
    local file = io.open(Test.scratchDirectory .. name, "wb")
    file:write(text)
    file:close()
    return Test.scratchDirectory .. name
end

-- A word field at (0, 0) to (200, 30) whose callbacks write down what they hear.
local function wordField(canvas)
    local field = Screens.add(canvas, InputFieldEx, 0, 0, 200, 30)
    field.textComponent = Screens.add(field, SdfText.Text, 0, 0, 200, 30)
    local focus, changes = {}, {}
    field:SetActivateInputFieldCallBack(function() focus[#focus + 1] = "in" end)
    field:SetInvalidInputFieldCallBack(function() focus[#focus + 1] = "out" end)
    field.onValueChanged:AddListener(function(text) changes[#changes + 1] = text end)
    return field, focus, changes
end

case("a word field masks every listed word of a change at once, and tells of its focus", function()
    -- "*a" holds the mask character, so that masking one makes another.
    assert(IllegalWords.Load(writeFile("/words.txt", "bad\n坏蛋\n*a\n")))
    waitUntil(function() return IllegalWords.Replace("bad ") == "*** " end)
    local canvas = Screens.canvas()
    local field, focus, changes = wordField(canvas)

    Screens.click(100, 15)
    assert(field.isFocused)
    Test.PostText("a bad 坏蛋 day")
    waitFrames(2)
    equal(field.text, "a *** ** day")
    equal(field.textComponent.text, "a *** ** day")
    Screens.click(300, 200)
    assert(not field.isFocused)
    equal(table.concat(focus, "|"), "in|out")
    equal(changes[1], "a *** ** day")
    equal(#changes, 1)

    -- A script's own text is masked too, and switching the check off lets it stand.
    field.text = "坏蛋 bad "
    equal(field.text, "** *** ")
    GameMain.Get().disableInllegalWordsCheck = true
    field.text = "bad day"
    equal(field.text, "bad day")
    GameMain.Get().disableInllegalWordsCheck = false

    -- The published handlers run the field's own handling first, then the callbacks.
    field:OnSelect(EventSystem.PointerEventData.New())
    assert(field.isFocused)
    equal(table.concat(focus, "|"), "in|out|in")
    field:OnDeselect(EventSystem.PointerEventData.New())
    assert(not field.isFocused)
    equal(focus[#focus], "out")
    Engine.Object.Destroy(canvas.gameObject)
    waitFrames()
end)

case("a word field tells of each focus once, whether a click, Return or a script gives it", function()
    local canvas = Screens.canvas()
    local field, focus = wordField(canvas)
    local function press(key)
        Test.PostKey(key, true)
        Test.PostKey(key, false)
        waitFrames()
    end
    Screens.click(100, 15)
    -- A call on a focused field is no new focus.
    field:OnSelect(EventSystem.PointerEventData.New())
    -- Return ends the edit, and on the field that stays selected takes the focus again.
    press(KeyCode.Return)
    assert(not field.isFocused)
    press(KeyCode.Return)
    assert(field.isFocused)
    Screens.click(300, 200)
    -- A script's call on a field that is not selected selects it, and typing reaches it.
    field:OnSelect(EventSystem.PointerEventData.New())
    Test.PostText("ok")
    waitFrames()
    equal(field.text, "ok")
    equal(table.concat(focus, "|"), "in|out|in|out|in")
    Engine.Object.Destroy(canvas.gameObject)
    waitFrames()
end)

case("a word field masks what masking makes of a long paste, and its listeners hear it once", function()
    local canvas = Screens.canvas()
    local field, _, changes = wordField(canvas)
    field.text = "*" .. string.rep("a", 32000)
    equal(field.text, string.rep("*", 32001))
    equal(#changes, 1)
    equal(changes[1], field.text)
    Engine.Object.Destroy(canvas.gameObject)
    waitFrames()
end)

-- A base with a handle of 40 square resting at (100, 100) on a screen of 600 x 300.
local function joystick(radius)
    Screens.fresh(600, 300)
    local canvas = Screens.canvas()
    local stick = Screens.add(canvas, HandShankControl, 0, 0, 600, 300)
    local handle = Screens.add(stick, Engine.UI.Image, 80, 80, 40, 40)
    stick.handPoint, stick.radius = handle.gameObject, radius
    local heard = {}
    stick:RegHandCallback(function(offset) heard[#heard + 1] = offset end)
    waitFrames()
    return stick, handle.rectTransform, heard
end

local function drag(from, steps, by)
    Test.PostMouseMove(from)
    Test.PostMouseButton(0, true)
    waitFrames(2)
    for i = 1, steps do
        Test.PostMouseMove(from + by * i)
        waitFrames()
    end
end

case("a joystick stops its handle at the radius and reports each frame, also at rest", function()
    local stick, handle, heard = joystick(120)
    local rest = handle.anchoredPosition
    equal(heard[#heard], Vector2.zero)

    drag(Vector2(100, 100), 3, Vector2(100, 0))
    near(handle.anchoredPosition, rest + Vector2(120, 0), 1e-3)
    local count = #heard
    waitFrames(2)
    equal(#heard, count + 2)
    near(heard[#heard], Vector2(1, 0), 1e-5)

    Test.PostMouseButton(0, false)
    waitFrames(2)
    equal(handle.anchoredPosition, rest)
    equal(heard[#heard], Vector2.zero)

    -- Inside the radius the offset is reported as it stands.
    drag(Vector2(100, 100), 2, Vector2(-15, 15))
    near(heard[#heard], (handle.anchoredPosition - rest) / 120, 1e-5)
    assert(heard[#heard].magnitude > 0 and heard[#heard].magnitude < 1)
    Test.PostMouseButton(0, false)
    waitFrames(2)

    -- Without a callback nothing is reported.
    stick:RegHandCallback(nil)
    count = #heard
    waitFrames(2)
    equal(#heard, count)
end)

case("a joystick of no radius keeps its handle at rest and reports zero", function()
    for _, radius in ipairs({ 0, -5 }) do
        local stick, handle, heard = joystick(radius)
        local rest = handle.anchoredPosition
        drag(Vector2(100, 100), 3, Vector2(100, 50))
        equal(handle.anchoredPosition, rest)
        equal(heard[#heard], Vector2.zero)
        Test.PostMouseButton(0, false)
        waitFrames(2)
    end
end)

case("letter and function keys reach the scripts by name, unless a field takes typing", function()
    local pressed = {}
    CustomKeyEvent.OnCustomKeyDown = function(key) pressed[#pressed + 1] = key end
    local function press(...)
        for _, key in ipairs({ ... }) do
            Test.PostKey(key, true)
        end
        waitFrames()
        for _, key in ipairs({ ... }) do
            Test.PostKey(key, false)
        end
        waitFrames()
    end

    press(KeyCode.F5, KeyCode.A, KeyCode.Space)
    equal(table.concat(pressed, " "), "A F5")

    local canvas = Screens.canvas()
    local field = Screens.add(canvas, SdfText.InputField, 0, 0, 200, 30)
    field.textComponent = Screens.add(field, SdfText.Text, 0, 0, 200, 30)
    Screens.click(100, 15)
    assert(field.isFocused)
    pressed = {}
    press(KeyCode.Z)
    equal(#pressed, 0)

    -- A failing handler is reported and does not keep the other keys of its frame.
    Screens.click(300, 200)
    CustomKeyEvent.OnCustomKeyDown = function(key)
        pressed[#pressed + 1] = key
        error("no such hotkey")
    end
    Test.ExpectError("no such hotkey", 2)
    press(KeyCode.B, KeyCode.F15)
    equal(table.concat(pressed, " "), "B F15")
    CustomKeyEvent.OnCustomKeyDown = function() end
    Engine.Object.Destroy(canvas.gameObject)
    waitFrames()
end)
