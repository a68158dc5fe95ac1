-- The client's side of the connection: logs in with `pb` messages, fetches the roster page by
-- page, and when the connection is lost says so and connects again.
local pb = require("pb")

local Session = { status = "Connecting…", heroes = {}, heroCount = 0 }
local LOGIN, ROSTER = pb.enum("game.Op", "LOGIN"), pb.enum("game.Op", "ROSTER")
local PAGE = 100
local RETRY_SECONDS = 1.5
local host, port

local function address()
    return host .. ":" .. port
end

local function send(op, message, body)
    NetworkManager.GetInstance():SendMessage(address(), op, pb.encode(message, body))
end

local function changed(status)
    Session.status = status
    if Session.onChanged then
        Session.onChanged()
    end
end

local function connect()
    changed(Session.heroCount > 0 and "Reconnecting…" or "Connecting…")
    NetworkManager.GetInstance():SendConnect(host, port)
end

local replies = {
    [LOGIN] = function(payload)
        local reply = pb.decode("game.LoginReply", payload)
        Session.heroCount = reply.heroCount
        Session.greeting = reply.greeting
        changed("Online")
        -- After a reconnect only the pages still missing are asked for.
        for first = #Session.heroes, reply.heroCount - 1, PAGE do
            send(ROSTER, "game.RosterRequest", { first = first, count = PAGE })
        end
    end,
    [ROSTER] = function(payload)
        local page = pb.decode("game.RosterPage", payload)
        for i, hero in ipairs(page.heroes) do
            Session.heroes[page.first + i] = hero
        end
        changed(Session.status)
    end,
}

Network = Network or {}

function Network.OnConnected()
    send(LOGIN, "game.LoginRequest", { name = "Wren" })
end

function Network.OnReceivedMessage(op, payload)
    local reply = replies[op]
    if reply then
        reply(payload)
    end
end

function Network.OnDisconnect()
    changed("Connection lost")
    StartCoroutine(function()
        WaitForSeconds(RETRY_SECONDS)
        connect()
    end)
end

function Network.OnInternetChanged() end

function Session.Start(serverHost, serverPort)
    host, port = serverHost, serverPort
    connect()
end

function Session.Online()
    return Session.status == "Online"
end

-- For the screens that talk to the server themselves, such as the chat: `reply(payload)` takes
-- the frames of operation `op`.
function Session.Handle(op, reply)
    replies[op] = reply
end

Session.Send = send

return Session
