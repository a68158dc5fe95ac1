-- How class tables and handles find their members. This is Lua, not C, so that the compiler can
-- see through a member access: only the native call itself leaves the trace.
local equal, toString = ...
local error, pairs, rawget, rawset, setmetatable, tostring, sub =
    error, pairs, rawget, rawset, setmetatable, tostring, string.sub

local Classes = { __eq = equal, __tostring = toString }

local function readStatic(statics, key)
    repeat
        local value = rawget(statics.table, key)
        if value == nil then
            value = statics.constants[key]
        end
        if value ~= nil then
            return value
        end
        local get = statics.getters[key]
        if get then
            return get()
        end
        -- A constructor makes its own class, so it is not inherited.
        statics = key ~= "New" and statics.base
    until not statics
end

-- Returns whether the key names a static variable.
local function writeStatic(statics, key, value)
    repeat
        local set = statics.setters[key]
        if set then
            set(value)
            return true
        end
        if statics.getters[key] or statics.constants[key] ~= nil then
            error("the member " .. key .. " is read-only", 3)
        end
        statics = statics.base
    until not statics
    return false
end

-- Returns a class table, and the record of its static variables and constants.
function Classes.NewClass()
    local constants, getters = {}, {}
    local statics = { table = {}, constants = constants, getters = getters, setters = {} }
    setmetatable(statics.table, {
        __metatable = false,
        __index = function(_, key)
            local get = getters[key]
            if get then
                return get()
            end
            return constants[key] or readStatic(statics, key)
        end,
        __newindex = function(class, key, value)
            if not writeStatic(statics, key, value) then
                rawset(class, key, value)
            end
        end,
    })
    return statics.table, statics
end

-- The three tables hold the members of the class and of all its bases.
function Classes.NewMetatable(statics, name, release, methods, getters, setters)
    local getItem, setItem = methods.get_Item, methods.set_Item
    local metatable = {
        __metatable = statics.table,
        __eq = equal,
        __tostring = toString,
        __gc = release,
    }

    function metatable.__index(handle, key)
        local method = methods[key]
        if method then
            return method
        end
        local get = getters[key]
        if get then
            return get(handle)
        end
        if getItem then
            return getItem(handle, key)
        end
        -- Static members, and what scripts have added to the class tables.
        return readStatic(statics, key)
    end

    function metatable.__newindex(handle, key, value)
        local set = setters[key]
        if set then
            return set(handle, value)
        end
        if getters[key] then
            error("the member " .. key .. " of " .. name .. " is read-only", 2)
        end
        if setItem then
            return setItem(handle, key, value)
        end
        if not writeStatic(statics, key, value) then
            error(name .. " has no variable " .. tostring(key), 2)
        end
    end

    for key, method in pairs(methods) do
        if sub(key, 1, 2) == "__" then
            metatable[key] = method
        end
    end
    return metatable
end

return Classes
