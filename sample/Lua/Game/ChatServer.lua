-- The stand-in server's chat: it keeps the last lines said, gives a client the latest of them
-- with a notice when it opens its chat, and passes every line it is sent on to every client.
-- Now and then a hero of the roster answers.
local pb = require("pb")
local Heroes = require("Game.Heroes")
local Server = require("Game.Server")

local ChatServer = {}
local HISTORY, LINE, NOTICE, SEND = pb.enum("game.Op", "CHAT_HISTORY"), pb.enum("game.Op", "CHAT_LINE"),
    pb.enum("game.Op", "CHAT_NOTICE"), pb.enum("game.Op", "CHAT_SEND")
local KEPT = 100
local NOTICE_TEXT = "The training field pays 150 gold for every golem felled. Good hunting!"
-- Lines may hold emoji, by tag or as they are, and "%s" for a link to a hero of the roster.
local said = {
    "Anyone up for the golem? It hits hard once it is down to a third. [shield}",
    "Fire bolts from the far side of the field work best 🔥",
    "Has anyone seen where the stone golem drops its core?",
    "%s reached level 20 already. The wheel in the settings sets where new heroes start.",
    "The guild hall opens once a hero reaches level 60, so they say.",
    "Bring gold [gold} The smith does not take promises.",
    "Three golems today [sword}[sword}[sword} and %s has not even broken a sweat.",
    "Who keeps dropping the link? Oh, it was me [grin}",
    "The list of heroes is a thousand long. I have met maybe twelve.",
    "Tip: tap a hero's name in the chat and you are on the field with it at once.",
    "A quiet evening on the field. Only %s, the golem and me.",
    "Well fought, everyone [thumb} Same time tomorrow?",
}
local answers = { "Well met! [smile}", "See you on the field, with %s.", "Ha, true enough [grin}",
    "Count me in [sword}", "Not again…", "Good luck with the golem [heart}" }
local lines, answered = {}, 0

local function add(line)
    lines[#lines + 1] = line
    if #lines > KEPT then
        table.remove(lines, 1)
    end
    return line
end

-- The server's own links: a hero by number, in the game's gold.
local function withHero(text, id)
    local hero = Heroes.get(id)
    return (text:gsub("%%s", ("<a href=%d+hero++#e8b04a>%s</a>"):format(hero.id, hero.name)))
end

for i, text in ipairs(said) do
    add({ from = Heroes.get(i * 7).name, text = withHero(text, i * 11 % Heroes.count) })
end

Server.Handle(HISTORY, function(client, payload)
    local count = pb.decode("game.ChatHistoryRequest", payload).count
    local recent = {}
    for i = math.max(1, #lines - count + 1), #lines do
        recent[#recent + 1] = lines[i]
    end
    Server.Send(client, HISTORY, "game.ChatHistory", { lines = recent })
    Server.Send(client, NOTICE, "game.ChatLine", { from = "Guild hall", text = NOTICE_TEXT })
end)

Server.Handle(SEND, function(_, payload)
    local line = pb.decode("game.ChatLine", payload)
    -- Links are the server's to make: a player's are taken out, their text kept.
    local text = line.text:gsub("<a href=[^>]*>", ""):gsub("</a>", "")
    if text == "" then
        return
    end
    Server.Broadcast(LINE, "game.ChatLine", add({ from = line.from, text = text }))
    answered = answered + 1
    Server.Broadcast(LINE, "game.ChatLine", add({ from = Heroes.get(answered * 13).name,
        text = withHero(answers[answered % #answers + 1], answered * 29 % Heroes.count) }))
end)

return ChatServer
