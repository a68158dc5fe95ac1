-- The calling half of tests/LuaWarps/HostileArgumentsTest.cpp. The last "attacking" line of the
-- output names the member that a crash happened in, or after.

-- Only members that quit, block, reach the network or write outside the scratch directory.
local spared = {
    ["Engine.Application.Quit"] = true,
    ["PrivateTools.QuitGame"] = true,
    ["Device.GetIPAddress"] = true,
    ["NetworkManager.SendConnect"] = true,
    -- With an empty directory these lead to the root of the file system.
    ["PathUtils.SetVersoinRoot"] = true,
    ["PathUtils.versoinRoot"] = true,
    ["Zip.Compress"] = true,
    ["Zip.UnZipFiles"] = true,
    ["Zip.ZipAll"] = true,
    ["Zip.ZipAssets"] = true,
}

local Object, SceneObject = Engine.Object, Engine.SceneObject
local nan, huge = 0 / 0, math.huge
local none = {}

local dead = SceneObject.New("Dead")
local deadTransform = dead.transform
Object.DestroyImmediate(dead)

local values = {
    none, true, false, io.stdout, coroutine.create(print), print, dead, deadTransform,
    0, 1, 2, 3, 0.5, 40, 300, -1, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 53, 1e38, 1e308, huge, -huge, nan,
    "", "a", "a/b", "{0}{1}", "<b>\255\0", "名字", ("x"):rep(300),
    {}, { 0, 1, 1, 0 }, { -1, nan, 2 ^ 31 - 1 }, { "a" }, { "a", "", "b" }, { {} }, { dead },
    { deadTransform }, { x = "a" }, Lang.Int64.New("-9223372036854775808"),
}
for _, part in ipairs({ 0, 1, -3, 1e30, huge, nan }) do
    for _, kind in ipairs({ Vector2, Vector3, Vector4, Quaternion, Color }) do
        local value = kind(part, part, part, part)
        values[#values + 1] = value
        values[#values + 1] = { kind(1, 2, 3, 1), value, kind(0, 0, 0, 0) }
    end
end
local hostileCount = #values

local scopes, members = {}, {}
-- The parent of all components, so that a callback can destroy whatever is calling it.
local stage, stageTransform

function AddScope(path, class, isComponent)
    scopes[#scopes + 1] = { number = #scopes, path = path, class = class, isComponent = isComponent }
    if rawget(class, "IntToEnum") then
        values[#values + 1] = class.IntToEnum(-1)
        values[#values + 1] = class.IntToEnum(70000)
    elseif isComponent and #scopes % 4 == 0 then
        values[#values + 1] = class
    end
end

function AddConstant(value)
    values[#values + 1] = value
end

function AddMember(kind, name, call, ...)
    local scope = scopes[#scopes]
    if not spared[scope.path .. "." .. name] and not spared[scope.path] then
        members[#members + 1] = {
            scope = scope, kind = kind, name = name, filters = { ... },
            -- Through the class table, so that the choice of overload is attacked too.
            call = kind == "function" and scope.class[name] or call,
        }
    end
end

-- The constructor functions of the callback types, which stand beside the classes' members.
function AddCallbackConstructor(path)
    local owner, name = path:match("^(.*)%.([^.]+)$")
    local table = _G
    for part in (owner or ""):gmatch("[^.]+") do
        table = table[part]
    end
    if not owner then
        owner, name, table = "_G", path, _G
    end
    AddScope(owner, { [name] = table[name] }, false)
    AddMember("function", name, nil, "callback", function(value) return type(value) == "table" end)
end

-- The newest handles of each class that any call has given.
local specimens, classes = {}, {}

local function keep(ok, value)
    local class = ok and type(value) == "userdata" and getmetatable(value)
    -- Not the stage: a few copies of it into itself would only fill the memory.
    if class and class ~= Lang.Enum and value ~= stage and value ~= stageTransform then
        if not specimens[class] then
            specimens[class], classes[#classes + 1] = {}, class
        end
        local kept = specimens[class]
        if not rawequal(kept[1], value) then
            kept[1], kept[2] = value, kept[1]
        end
    end
end

local function addComponent(class)
    if not Object.IsAlive(stage) then
        stage = SceneObject.New("Stage")
        stageTransform = stage.transform
    end
    local object = SceneObject.New("a", stageTransform)
    keep(true, object)
    keep(true, object.transform)
    return object:AddComponent(class)
end

local function destroyStage()
    Object.DestroyImmediate(stage)
end

local callbacks = {
    none, error, destroyStage, function() end, function() return 1 end,
    function() return true end, function() return Vector2(40, 40) end,
}

local function candidatesFor(filter)
    if filter == "callback" then
        return callbacks
    end
    local found = {}
    for _, value in ipairs(values) do
        if value ~= none and filter(value) then
            found[#found + 1] = value
        end
    end
    for _, class in ipairs(classes) do
        for _, value in ipairs(specimens[class]) do
            if filter(value) then
                found[#found + 1] = value
            elseif filter({ value }) then
                found[#found + 1] = { value, value }
            end
        end
    end
    return #found > 0 and found or { none, "a" }
end

local function call(member, arguments, count)
    for position = 1, count do
        if arguments[position] == none then
            arguments[position] = nil
        end
    end
    keep(pcall(member.call, unpack(arguments, 1, count)))
end

-- Mostly values of the right type, since only those get past the checks and into the member.
local function callWithDraws(member, rounds)
    local candidates = {}
    for position, filter in ipairs(member.filters) do
        candidates[position] = candidatesFor(filter)
    end
    for _ = 1, #candidates > 0 and rounds or 1 do
        local arguments = {}
        for position, fitting in ipairs(candidates) do
            arguments[position] = math.random(12) == 1 and values[math.random(hostileCount)]
                or fitting[math.random(#fitting)]
        end
        call(member, arguments, #candidates)
    end
end

local function callWithNonsense(member)
    call(member, {}, 0)
    for index = 1, hostileCount do
        local value = values[index]
        call(member, { value, value, value, value, value, value, value, value }, #member.filters)
    end
end

-- From every class, or only from one.
local function gatherSpecimens(only)
    for _, scope in ipairs(scopes) do
        if scope.isComponent and not spared[scope.path] then
            keep(pcall(addComponent, scope.class))
        end
    end
    for _, member in ipairs(members) do
        local gives = member.kind == "getter" or member.name == "New" or member.name == "GetInstance"
        if gives and member.scope == (only or member.scope) then
            io.stderr:write("attacking (to find specimens) ", member.scope.path, ".", member.name, "\n")
            callWithDraws(member, member.name == "New" and 40 or 1)
        end
    end
end

local position, lastScope = 0, nil

-- Returns false when this share of the classes is done. Frames run between two calls.
function AttackNextMember(share, shareCount)
    repeat
        position = position + 1
    until not members[position] or members[position].scope.number % shareCount == share
    local member = members[position]
    if not member then
        return false
    end

    math.randomseed(position)
    if member.scope ~= lastScope then
        destroyStage()
        gatherSpecimens(lastScope and member.scope)
        lastScope = member.scope
    elseif member.scope.isComponent then
        keep(pcall(addComponent, member.scope.class))
    end
    io.stderr:write("attacking ", member.scope.path, ".", member.name, " (", member.kind, ")\n")
    callWithDraws(member, 30)
    callWithNonsense(member)
    return true
end
