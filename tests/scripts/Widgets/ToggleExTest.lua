local Screens = require("UI.Screens")
local Object, SceneObject = Engine.Object, Engine.SceneObject

-- A tab whose marks show its state; named by the test.
local tab = [[{"components": [
    {"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"},
    {"type": "ToggleEx", "clickSound": "%s", "childrenObj": [{"highlightedGo": "On", "disabledGo": "Off"}]}],
  "children": [{"name": "On", "components": [{"type": "RectTransform"}]},
               {"name": "Off", "components": [{"type": "RectTransform"}]}]}]]
local resources = useResources {
    ["Assets/Sounds/tap.wav"] = Test.SilentWav(2000),
    ["Assets/Tabs/Tab.prefab"] = tab:format("Assets/Sounds/tap.wav"),
    ["Assets/Tabs/Mute.prefab"] = tab:format(""),
}
AudioManager.GetInstance():Init()
local sounded = Screens.sounded

local heard = {}
local function take()
    local text = table.concat(heard, ", ")
    heard = {}
    return text
end
local function note(what)
    return function(index, flag)
        heard[#heard + 1] = what .. " " .. index .. (flag == nil and "" or " " .. tostring(flag))
    end
end

-- A group of tabs in a row of 100-wide cells, each named as given, its toggle in the group.
local function strip(names, prefab)
    local canvas = Screens.canvas()
    local group = Screens.add(canvas, ToggleGroupEx, 0, 0, 100 * #names, 100)
    group.allowSwitchOff = true
    local tabs = {}
    for i, name in ipairs(names) do
        local object = resources:LoadGameObject(prefab or "Assets/Tabs/Tab.prefab")
        object.name = name
        object.transform:SetParent(group.transform, false)
        local rect = object:GetComponent(Engine.RectTransform)
        rect:SetAnchors(Vector2.zero, Vector2.zero)
        rect.offsetMin, rect.offsetMax = Vector2(100 * (i - 1), 0), Vector2(100 * i, 100)
        object:GetComponent(Engine.UI.Toggle).group = group
        tabs[i] = object
    end
    group:Init(note("on"), note("off"), note("click"))
    heard = {}
    return canvas, group, tabs
end

local function isOn(object)
    return object:GetComponent(Engine.UI.Toggle).isOn
end

local function shows(object)
    return object.transform:Find("On").gameObject.activeSelf and not object.transform:Find("Off").gameObject.activeSelf
end

case("an item's index is its name as a number, else its place, found once", function()
    local canvas, group, tabs = strip({ "3", "Tab", "Tab" })
    group:TurnOnToggle(1)
    equal(take(), "on 1")
    group:TurnOnToggle(0)
    equal(take(), "off 1, on 3")
    group:TurnOnToggle(2)
    equal(take(), "off 3, on 2")
    tabs[3].transform:SetAsFirstSibling()
    tabs[3].name = "7"
    group:TurnOnToggle(0)
    group:TurnOnToggle(2)
    equal(take(), "off 2, on 3, off 3, on 2")
    Object.DestroyImmediate(canvas.gameObject)
end)

case("out of range, every toggle goes off with callbacks; silent turns still show", function()
    local canvas, group, tabs = strip({ "0", "1", "2" })
    group:TurnOnToggle(2)
    group:TurnOnToggle(-1)
    equal(take(), "on 2, off 2")
    group:TurnOnToggle(1)
    group:TurnOnToggle(3)
    equal(take(), "on 1, off 1")

    group:TurnOnToggleNoCallback(1)
    equal(take(), "")
    assert(shows(tabs[2]) and not shows(tabs[1]) and not shows(tabs[3]))
    assert(isOn(tabs[2]) and not isOn(tabs[1]))
    group:TurnOnToggle(0)
    equal(take(), "off 1, on 0")
    -- Turning on what is on says nothing.
    group:TurnOnToggle(0)
    equal(take(), "")
    Object.DestroyImmediate(canvas.gameObject)
end)

case("items are enabled by flag or bit mask, and item 31 never is", function()
    local names = {}
    for i = 1, 33 do
        names[i] = tostring(i - 1)
    end
    local canvas, group, tabs = strip(names)
    local function enabled()
        local flags = {}
        for i, object in ipairs(tabs) do
            flags[i] = object:GetComponent(Engine.UI.Toggle).interactable and "1" or "0"
        end
        return table.concat(flags)
    end
    group:SetAllTogglesEnable(5)
    equal(enabled(), "101" .. ("0"):rep(29) .. "1")
    group:SetAllTogglesEnable(-1)
    equal(enabled(), ("1"):rep(31) .. "01")
    group:SetAllTogglesEnable(false)
    equal(enabled(), ("0"):rep(33))
    group:SetAllTogglesEnable(true)
    equal(enabled(), ("1"):rep(33))
    raises("SetAllTogglesEnable", group.SetAllTogglesEnable, group, "all")
    Object.DestroyImmediate(canvas.gameObject)
end)

case("a click sounds and reports the interactable flag, also on a locked toggle", function()
    local canvas, group, tabs = strip({ "0", "1" })
    group:SetAllTogglesEnable(1)
    Screens.click(150, 50)
    equal(take(), "click 1 false")
    assert(sounded())
    assert(not isOn(tabs[2]))
    Screens.click(50, 50)
    equal(take(), "on 0, click 0 true")
    assert(sounded())
    Object.DestroyImmediate(canvas.gameObject)

    -- The group's sound goes to the items it finds, and not to those it is given.
    canvas, group, tabs = strip({ "0" }, "Assets/Tabs/Mute.prefab")
    local added = resources:LoadGameObject("Assets/Tabs/Mute.prefab")
    group.clickSound = "Assets/Sounds/tap.wav"
    group:Init(note("on"), note("off"))
    group:AddItem(added)
    equal(tabs[1]:GetComponent(ToggleEx).clickSound, "Assets/Sounds/tap.wav")
    equal(added:GetComponent(ToggleEx).clickSound, "")
    group.clickSound = ""
    group:Init(nil)
    equal(tabs[1]:GetComponent(ToggleEx).clickSound, "Assets/Sounds/tap.wav")
    Object.DestroyImmediate(added)
    Object.DestroyImmediate(canvas.gameObject)
end)

case("callbacks that initialise again, add, turn or destroy items leave a sound group", function()
    local canvas, group, tabs = strip({ "0", "1", "2" })
    local extra = resources:LoadGameObject("Assets/Tabs/Tab.prefab")
    extra.name = "9"
    local calls = 0
    group:Init(function(index)
        calls = calls + 1
        heard[#heard + 1] = "on " .. index
        if calls == 1 then
            group:Init(note("on"), note("off"))
            group:AddItem(extra)
            group:TurnOnToggle(2)
        end
    end, note("off"))
    group:TurnOnToggle(0)
    equal(take(), "on 0, off 0, on 2")
    assert(isOn(tabs[3]) and not isOn(tabs[1]) and not isOn(tabs[2]))
    group:TurnOnToggle(3)
    equal(take(), "off 2, on 9")

    group:Init(function(index)
        heard[#heard + 1] = "on " .. index
        Object.DestroyImmediate(tabs[2])
    end, note("off"))
    group:TurnOnToggle(0)
    group:TurnOnToggle(1)
    equal(take(), "on 0, off 0")
    group:TurnOnToggle(2)
    equal(take(), "on 2")

    -- A failing listener inside a silent turn leaves the callbacks on.
    group:Init(note("on"), note("off"))
    equal(take(), "off 2")
    tabs[1]:GetComponent(Engine.UI.Toggle).onValueChanged:AddListener(function(on)
        if on then error("broken tab") end
    end)
    local ok, problem = pcall(group.TurnOnToggleNoCallback, group, 0)
    assert(not ok and problem:find("broken tab"), problem)
    equal(take(), "")
    group:TurnOnToggle(1)
    equal(take(), "off 0, on 2")
    Object.DestroyImmediate(extra)
    Object.DestroyImmediate(canvas.gameObject)
end)
