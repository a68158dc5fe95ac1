-- Coroutines that wait for the engine. An error in one is logged with its traceback, and ends only
-- that coroutine.
local native = ...
local create, resume, running, status, yield =
    coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield

-- The native routine that each suspended coroutine waits in.
local waits = setmetatable({}, { __mode = "k" })
local stopped = setmetatable({}, { __mode = "k" })

-- Each coroutine that starts another takes native stack. Resume refuses to nest deeper than this
-- as well, but here the error names the place that started the coroutine.
local depth, deepest = 0, 200

local function step(co, ...)
    depth = depth + 1
    local ok, problem = resume(co, ...)
    depth = depth - 1
    if not ok then
        native.Report(debug.traceback(co, tostring(problem)))
    end
end

local function wait(begin, ...)
    local co = running()
    if not co then
        error("a wait needs a coroutine: see StartCoroutine", 2)
    end
    local over, failure = false, nil
    if not stopped[co] then
        local routine = begin(function(problem)
            over, failure, waits[co] = true, problem, nil
            -- What is already done ends the wait before the coroutine has yielded.
            if status(co) == "suspended" then
                step(co)
            end
        end, ...)
        waits[co] = not over and routine or nil
    end
    while not over or stopped[co] do
        yield()
    end
    if failure then
        error(failure, 0)
    end
end

---Runs `body(...)` at once, up to its first wait.
---@return thread
function StartCoroutine(body, ...)
    if depth >= deepest then
        error("stack overflow: coroutines are nested too deeply", 2)
    end
    local co = create(body)
    step(co, ...)
    return co
end

---A coroutine that stops itself ends at its next wait.
---@param co thread
function StopCoroutine(co)
    stopped[co] = true
    if waits[co] then
        native.Cancel(waits[co])
        waits[co] = nil
    end
end

function WaitForNextFrame()
    return wait(native.Frame)
end

---Until this frame has been drawn.
function WaitForEndOfFrame()
    return wait(native.EndOfFrame)
end

---@param seconds number of scaled time
function WaitForSeconds(seconds)
    return wait(native.Seconds, seconds)
end

---Runs a native routine to its end, or waits for an operation. What the routine throws is raised.
---@param work Engine.Routine|Engine.AsyncOperation
function WaitFor(work)
    return wait(native.Work, work)
end
