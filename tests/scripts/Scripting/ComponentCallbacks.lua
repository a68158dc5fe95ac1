-- The script half of tests/LuaWarps/ComponentCallbacksTest.cpp: gives every component each kind of
-- script function it takes, destroys it, and asks a weak table which of them are still referenced.

local Object, SceneObject = Engine.Object, Engine.SceneObject
local classes = {}
local given = 0

function AddClass(path, class, variables, functions)
    classes[#classes + 1] = { path = path, class = class, variables = variables, functions = functions }
end

local samples = {
    number = 0, integer = 0, boolean = false, string = "", Vector2 = Vector2.zero, Vector3 = Vector3.zero,
}

-- Gives `component` a new function wherever it takes one; `held[f]` names where it went.
local function Give(component, entry, held)
    local function fresh(where)
        local f = function() end
        held[f] = entry.path .. "." .. where
        given = given + 1
        return f
    end
    for name, kind in pairs(entry.variables) do
        if kind == "callback" then
            -- An event takes functions only through += and -=.
            if not pcall(function() component[name] = fresh(name) end) then
                pcall(function() component[name] = component[name] + fresh(name) end)
            end
        else
            local ok, value = pcall(function() return component[name] end)
            if ok and type(value) == "userdata" and pcall(function() return value.AddListener end)
                and value.AddListener then
                value:AddListener(fresh(name))
            end
        end
    end
    for name, kinds in pairs(entry.functions) do
        local arguments = {}
        for i, kind in ipairs(kinds) do
            arguments[i] = kind == "callback" and fresh(name) or samples[kind]
        end
        pcall(component[name], component, unpack(arguments, 1, #kinds))
    end
end

function CheckAll()
    local held = setmetatable({}, { __mode = "k" })
    local stage = SceneObject.New("Stage")
    for _, entry in ipairs(classes) do
        local object = SceneObject.New(entry.path, stage.transform)
        local ok, component = pcall(object.AddComponent, object, entry.class)
        if ok and component then
            Give(component, entry, held)
            -- A transform ends with its object.
            if component ~= object.transform then
                Object.DestroyImmediate(component)
            end
        end
        Object.DestroyImmediate(object)
    end
    collectgarbage("collect")
    collectgarbage("collect")
    local kept = {}
    for _, where in pairs(held) do
        kept[#kept + 1] = where
    end
    table.sort(kept)
    return table.concat(kept, ", ")
end

function CountGiven()
    return given
end
