-- The stand-in game server: it listens on loopback, in this process, and is stepped once a frame
-- without blocking. It answers a login and pages of the roster, in the host's frame format.
local socket = require("socket.core")
local pb = require("pb")
local struct = require("struct")
local Heroes = require("Game.Heroes")

local Server = {}
local listener
local clients = {}

local function send(client, op, message, body)
    local payload = pb.encode(message, body)
    -- Length (of what follows it), flags (0: not compressed), operation code, payload.
    client.outbox = client.outbox .. struct.pack(">HBH", #payload + 3, 0, op) .. payload
end

local handlers = {
    [pb.enum("game.Op", "LOGIN")] = function(client, payload)
        local request = pb.decode("game.LoginRequest", payload)
        send(client, pb.enum("game.Op", "LOGIN"), "game.LoginReply",
            { ok = true, greeting = "Welcome back, " .. request.name, heroCount = Heroes.count })
    end,
    [pb.enum("game.Op", "ROSTER")] = function(client, payload)
        local request = pb.decode("game.RosterRequest", payload)
        local page = { first = request.first, heroes = {} }
        for id = request.first, math.min(request.first + request.count, Heroes.count) - 1 do
            page.heroes[#page.heroes + 1] = Heroes.get(id)
        end
        send(client, pb.enum("game.Op", "ROSTER"), "game.RosterPage", page)
    end,
}

-- Cuts the frames that have arrived, each a length (of what follows), an operation code and a
-- payload, and answers them.
local function serve(client)
    while #client.inbox >= 2 do
        local length = struct.unpack(">H", client.inbox)
        if #client.inbox < 2 + length then
            return
        end
        local op = struct.unpack(">H", client.inbox, 3)
        local payload = client.inbox:sub(5, 2 + length)
        client.inbox = client.inbox:sub(3 + length)
        local handler = handlers[op]
        if handler then
            handler(client, payload)
        end
    end
end

local function step(client)
    local data, err, partial = client.socket:receive("*a")
    client.inbox = client.inbox .. (data or partial or "")
    serve(client)
    if #client.outbox > 0 then
        local sent, _, partlySent = client.socket:send(client.outbox)
        client.outbox = client.outbox:sub((sent or partlySent or 0) + 1)
    end
    return err ~= "closed"
end

-- Opens the server on a free port of 127.0.0.1, and gives the port.
function Server.Start()
    listener = assert(socket.tcp())
    assert(listener:bind("127.0.0.1", 0))
    assert(listener:listen(4))
    listener:settimeout(0)
    local _, port = listener:getsockname()
    return tonumber(port)
end

function Server.Step()
    local accepted = listener:accept()
    if accepted then
        accepted:settimeout(0)
        accepted:setoption("tcp-nodelay", true)
        clients[#clients + 1] = { socket = accepted, inbox = "", outbox = "" }
    end
    for i = #clients, 1, -1 do
        if not step(clients[i]) then
            clients[i].socket:close()
            table.remove(clients, i)
        end
    end
end

-- Closes every client's connection, as a crashed or restarted server would.
function Server.DropClients()
    for _, client in ipairs(clients) do
        client.socket:close()
    end
    clients = {}
end

function Server.Stop()
    Server.DropClients()
    listener:close()
end

-- For the parts of the server kept apart, such as the chat: `handler(client, payload)` answers
-- the frames of operation `op`.
function Server.Handle(op, handler)
    handlers[op] = handler
end

Server.Send = send

-- Sends a message to every client.
function Server.Broadcast(op, message, body)
    for _, client in ipairs(clients) do
        send(client, op, message, body)
    end
end

return Server
