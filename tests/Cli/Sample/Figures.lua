-- What the game holds, for the checks that it stays level from one visit of a screen to the next:
-- the scene objects, the loaded bundles, the Lua heap and the resident memory. What Lua lets go of,
-- the host frees at the end of a frame, and that may free more in Lua: so it collects over frames.
local Figures = {}

local function countObjects(transform)
    local count = 1
    for i = 0, transform.childCount - 1 do
        count = count + countObjects(transform:GetChild(i))
    end
    return count
end

function Figures.Take()
    for _ = 1, 3 do
        collectgarbage()
        collectgarbage()
        WaitForNextFrame()
    end
    local objects, scenes = 0, Engine.Scene.loaded
    for i = 0, scenes.Length - 1 do
        local roots = scenes[i]:GetRoots()
        for j = 0, roots.Length - 1 do
            objects = objects + countObjects(roots[j].transform)
        end
    end
    local status = io.open("/proc/self/status"):read("*a")
    return { objects = objects, bundles = Engine.AssetBundle.GetAllLoaded().Length,
        luaKiB = collectgarbage("count"), rssKiB = tonumber(status:match("VmRSS:%s*(%d+)")) }
end

return Figures
