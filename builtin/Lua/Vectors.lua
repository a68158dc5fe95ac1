-- The vector values: plain tables with arithmetic. Each kind's table is its metatable and its
-- constructor: Vector3(1, 0, 2). Equality is approximate, as in the engine.
local getmetatable, rawget, setmetatable, type = getmetatable, rawget, setmetatable, type
local max, min, sqrt = math.max, math.min, math.sqrt

-- `computed` are the instance properties; `constants` give a fresh value at each reading.
local function defineKind(kind, computed, constants)
    function kind.__index(value, key)
        local compute = computed[key]
        if compute then
            return compute(value)
        end
        return rawget(kind, key)
    end
    function kind.Clone(value)
        return kind.New(kind.Get(value))
    end
    function kind.__tostring(value)
        local parts = { kind.Get(value) }
        for index, part in ipairs(parts) do
            parts[index] = ("%.7g"):format(part)
        end
        return "(" .. table.concat(parts, ", ") .. ")"
    end
    return setmetatable(kind, {
        __call = function(_, ...)
            return kind.New(...)
        end,
        __index = function(_, key)
            local parts = constants[key]
            return parts and kind.New(parts[1], parts[2], parts[3], parts[4])
        end,
    })
end

-- All that follows from addition, scaling and the dot product.
local function defineLinear(kind, constants)
    local dot, add, scale, multiply = kind.Dot, kind.__add, kind.Times, kind.Scale
    kind.Times = nil

    function kind.__mul(a, b)
        if type(a) == "number" then
            return scale(b, a)
        end
        return type(b) == "number" and scale(a, b) or multiply(a, b)
    end
    function kind.__div(a, divisor)
        return scale(a, 1 / divisor)
    end
    function kind.__unm(a)
        return scale(a, -1)
    end
    function kind.__sub(a, b)
        return add(a, scale(b, -1))
    end
    function kind.SqrMagnitude(a)
        return dot(a, a)
    end
    function kind.Magnitude(a)
        return sqrt(dot(a, a))
    end
    function kind.__eq(a, b)
        return kind.SqrMagnitude(a - b) < 1e-10
    end
    function kind.Distance(a, b)
        return kind.Magnitude(a - b)
    end
    function kind.Normalize(a)
        local length = kind.Magnitude(a)
        return scale(a, length > 1e-5 and 1 / length or 0)
    end
    function kind.Lerp(from, to, t)
        return from + (to - from) * max(0, min(1, t))
    end
    function kind.MoveTowards(from, to, distance)
        local length = kind.Distance(from, to)
        if length == 0 or length <= distance then
            return kind.Clone(to)
        end
        return from + (to - from) * (distance / length)
    end

    return defineKind(kind, {
        magnitude = kind.Magnitude,
        sqrMagnitude = kind.SqrMagnitude,
        normalized = kind.Normalize,
    }, constants)
end

---@class Vector2
---@field x number
---@field y number
---@overload fun(x?: number, y?: number): Vector2
local Vector2 = {}

---@class Vector3
---@field x number
---@field y number
---@field z number
---@overload fun(x?: number, y?: number, z?: number): Vector3
local Vector3 = {}

---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@overload fun(x?: number, y?: number, z?: number, w?: number): Vector4
local Vector4 = {}

---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@overload fun(x?: number, y?: number, z?: number, w?: number): Quaternion
local Quaternion = {}

---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
---@overload fun(r?: number, g?: number, b?: number, a?: number): Color
local Color = {}

local function vector2(x, y) return setmetatable({ x = x or 0, y = y or 0 }, Vector2) end
Vector2.New = vector2
function Vector2.Get(a) return a.x, a.y end
function Vector2.Dot(a, b) return a.x * b.x + a.y * b.y end
function Vector2.__add(a, b) return vector2(a.x + b.x, a.y + b.y) end
function Vector2.Times(a, s) return vector2(a.x * s, a.y * s) end
function Vector2.Scale(a, b) return vector2(a.x * b.x, a.y * b.y) end
defineLinear(Vector2, {
    zero = { 0, 0 }, one = { 1, 1 },
    right = { 1, 0 }, left = { -1, 0 }, up = { 0, 1 }, down = { 0, -1 },
})

local function vector3(x, y, z)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0 }, Vector3)
end
Vector3.New = vector3
function Vector3.Get(a) return a.x, a.y, a.z end
function Vector3.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z end
function Vector3.__add(a, b) return vector3(a.x + b.x, a.y + b.y, a.z + b.z) end
function Vector3.Times(a, s) return vector3(a.x * s, a.y * s, a.z * s) end
function Vector3.Scale(a, b) return vector3(a.x * b.x, a.y * b.y, a.z * b.z) end
function Vector3.Cross(a, b)
    return vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x)
end
defineLinear(Vector3, {
    zero = { 0, 0, 0 }, one = { 1, 1, 1 },
    right = { 1, 0, 0 }, left = { -1, 0, 0 }, up = { 0, 1, 0 }, down = { 0, -1, 0 },
    forward = { 0, 0, 1 }, back = { 0, 0, -1 },
})

local function vector4(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 0 }, Vector4)
end
Vector4.New = vector4
function Vector4.Get(a) return a.x, a.y, a.z, a.w end
function Vector4.Dot(a, b) return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w end
function Vector4.__add(a, b) return vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w) end
function Vector4.Times(a, s) return vector4(a.x * s, a.y * s, a.z * s, a.w * s) end
function Vector4.Scale(a, b) return vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w) end
defineLinear(Vector4, { zero = { 0, 0, 0, 0 }, one = { 1, 1, 1, 1 } })

local function color(r, g, b, a)
    return setmetatable({ r = r or 0, g = g or 0, b = b or 0, a = a or 1 }, Color)
end
Color.New = color
function Color.Get(c) return c.r, c.g, c.b, c.a end
function Color.Dot(c, d) return c.r * d.r + c.g * d.g + c.b * d.b + c.a * d.a end
function Color.__add(c, d) return color(c.r + d.r, c.g + d.g, c.b + d.b, c.a + d.a) end
function Color.Times(c, s) return color(c.r * s, c.g * s, c.b * s, c.a * s) end
function Color.Scale(c, d) return color(c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a) end
defineLinear(Color, {
    clear = { 0, 0, 0, 0 }, black = { 0, 0, 0 }, gray = { 0.5, 0.5, 0.5 }, white = { 1, 1, 1 },
    red = { 1, 0, 0 }, green = { 0, 1, 0 }, blue = { 0, 0, 1 }, yellow = { 1, 1, 0 },
})

local function quaternion(x, y, z, w)
    return setmetatable({ x = x or 0, y = y or 0, z = z or 0, w = w or 1 }, Quaternion)
end
Quaternion.New, Quaternion.Get, Quaternion.Dot = quaternion, Vector4.Get, Vector4.Dot
function Quaternion.Inverse(q) return quaternion(-q.x, -q.y, -q.z, q.w) end
function Quaternion.__eq(p, q) return Quaternion.Dot(p, q) > 1 - 1e-6 end
function Quaternion.__mul(p, q)
    if getmetatable(q) ~= Quaternion then
        local swing = Vector3.Cross(p, q) * 2
        return q + swing * p.w + Vector3.Cross(p, swing)
    end
    return quaternion(
        p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
        p.w * q.y + p.y * q.w + p.z * q.x - p.x * q.z,
        p.w * q.z + p.z * q.w + p.x * q.y - p.y * q.x,
        p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z)
end
defineKind(Quaternion, {
    eulerAngles = function(q) return Quaternion.ToEulerAngles(q) end,
}, { identity = { 0, 0, 0, 1 } })

_G.Vector2, _G.Vector3, _G.Vector4, _G.Quaternion, _G.Color =
    Vector2, Vector3, Vector4, Quaternion, Color
return Vector2, Vector3, Vector4, Quaternion, Color
