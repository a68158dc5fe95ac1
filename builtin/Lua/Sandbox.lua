-- Takes away what would let a script corrupt the host's memory: foreign functions, native
-- libraries, byte code, finalizers, and the debug functions that reach into native closures.
local findScript = ...

-- Loaded first, or a literal such as 1LL would load it and publish it again.
local ffi = require("ffi")
for _, name in ipairs({ "ffi", "string.buffer", "jit.util", "jit.profile" }) do
    package.loaded[name], package.preload[name] = nil, nil
end

package.loaders = { package.loaders[1], findScript }
package.loadlib, package.searchpath, package.cpath, package.path = nil, nil, "", ""

newproxy = nil

local kept = { getinfo = true, getlocal = true, gethook = true, sethook = true, traceback = true }
for name in pairs(debug) do
    if not kept[name] then
        debug[name] = nil
    end
end

local loadAnything, loadAnyFile = load, loadfile

function load(chunk, name, _, ...)
    return loadAnything(chunk, name, "t", ...)
end
loadstring = load

function loadfile(path, _, ...)
    return loadAnyFile(path, "t", ...)
end

function dofile(path)
    return assert(loadfile(path))()
end

-- For the host to keep: LuaJIT goes on using tables that only this module holds.
return ffi
