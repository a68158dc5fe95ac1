-- The chat, in a panel beside the roster: the server's latest lines fill its list from the
-- bottom, new lines join at the end, and the game's notice above them types itself out. A line
-- typed into the field at the foot is sent to the server, which passes it on to everyone; the
-- field masks the words of the game's list as they are typed and takes no emoji but by tag. A tap
-- on a hero's name in a line opens that hero. Under the lines, the last battle's log.
local pb = require("pb")
local Language = require("Game.Language")
local Palette = require("Game.Palette")
local Session = require("Game.Session")
local Ui = require("Game.Ui")
local ChatRow = require("Game.ChatRow")
local Object, UI = Engine.Object, Engine.UI
local UnfixedTableView = UIExpand.UnfixedTableView

local Chat = {}
local HISTORY, SEND, LINE, NOTICE = pb.enum("game.Op", "CHAT_HISTORY"), pb.enum("game.Op", "CHAT_SEND"),
    pb.enum("game.Op", "CHAT_LINE"), pb.enum("game.Op", "CHAT_NOTICE")
local SHOWN = 30
local NAME = "Wren"
local colors = { own = Palette.gold, other = Palette.teal }
local WORDS = "Game/words.txt"
-- The notice's strip holds four lines of its text; a longer notice is typed out smaller, in the
-- size at which the whole of it fits.
local NOTICE_SIZE, NOTICE_SMALLEST = 17, 11
local screen, panel, view, notice, input, log
-- What the last battle came to: the values of the log's line; none before the first.
local lastBattle
-- The lines of the open chat, in order; row i shows line i + 1.
local lines = {}

local function fill(_, cell)
    local line = lines[cell:GetIndex() + 1]
    if line then
        ChatRow.Fill(cell, line, line.from == NAME, colors)
    end
end

-- The word list lies beside the scripts, and is read once a run.
local function loadWords()
    local scripts = LuaConst.useReleaseLua and LuaConst.luaResDir or LuaConst.luaDir
    IllegalWords.Load(scripts .. "/" .. WORDS)
end

-- The field that the player types into: it masks listed words and refuses emoji.
local function newInput(parent)
    local resources = screen.gameObject:GetComponent(ResourceNode)
    local object = resources:LoadGameObject("Assets/Chat/ChatInput.prefab")
    local rect = object:GetComponent(Engine.RectTransform)
    rect:SetParent(parent, false)
    rect:SetAnchors(Vector2(0, 0), Vector2(1, 0))
    rect.offsetMin, rect.offsetMax = Vector2(10, 10), Vector2(-78, 54)
    Language.Show(rect:Find("Placeholder"):GetComponent(SdfText.Text), "Say something")
    return object:GetComponent(InputFieldEx)
end

-- The log of the last battle, a line with its icons inline, over the field.
local function newLog(parent)
    local strip = Ui.panel(parent, "Log", Vector2(0, 0), Vector2(1, 0), { 8, 62, 8, -112 },
        Palette.raised)
    local rect = Ui.rect(strip.transform, "Line", Vector2.zero, Vector2.one, { 8, 4, 8, 4 })
    -- The pictures' graphic first, so that the text finds it when it is made.
    local pictures = Ui.rect(rect, "Icons", Vector2.zero, Vector2.one).gameObject
        :AddComponent(UIExpand.SpriteGraphic)
    pictures.tex = ResourceHelper.GetInstance():LoadTexture("Assets/Chat/log.png",
        screen.gameObject:GetComponent(ResourceNode))
    pictures.raycastTarget = false
    local text = rect.gameObject:AddComponent(UIExpand.MixText)
    text.fontSize, text.color, text.raycastTarget = 15, Palette.text, false
    text.alignment = Engine.TextAnchor.MiddleLeft
    return text
end

local function showLog()
    if lastBattle then
        Language.Show(log, "%s %s: %d felled, %s +%d", unpack(lastBattle))
    else
        Language.Show(log, "No battle fought yet.")
    end
end

-- Logs the battle that `hero` has just left, with the golems felled and the gold they paid.
function Chat.Logged(hero, felled, gold)
    local icon = "<quad size=18 width=1 type=image index=%d len=1 />"
    lastBattle = { icon:format(0), hero.name, felled, icon:format(1), gold }
    if log then
        showLog()
    end
end

-- Sends what the field holds, and empties it. Offline, the line stays in the field.
function Chat.Send()
    if not (input and Session.Online()) then
        return
    end
    if input.text:find("%S") then
        -- The field masks a word once a space follows it; a line may end in one.
        local text = IllegalWords.Replace(input.text .. " "):sub(1, -2)
        Session.Send(SEND, "game.ChatLine", { from = NAME, text = text })
    end
    input.text = ""
end

-- Opens the panel, or closes it.
function Chat.Toggle()
    if panel then
        Chat.Close()
    else
        Chat.Show()
    end
end

local function buildList(parent)
    local rect = Ui.rect(parent, "Lines", Vector2.zero, Vector2.one, { 10, 116, 10, 152 })
    rect.gameObject:AddComponent(UI.RectClip)
    view = rect.gameObject:AddComponent(UnfixedTableView)
    view.horizontal, view.vertical = false, true
    view.content = Ui.rect(rect, "Content", Vector2(0, 0), Vector2(1, 0))
    view.createSequence = UnfixedTableView.CreateSequence.BottomToTop
    view.cellAssetPath, view.padding = ChatRow.Template(), 6
    view.cellCreateCall = fill
    view.numOfCell = 0
end

function Chat.Show()
    if panel then
        return
    end
    panel = Ui.panel(screen, "ChatPanel", Vector2(0, 0), Vector2(0, 1), { 16, 28, -252, 104 }, Palette.well)
    local root = panel.transform
    Ui.label(root, "Chat", 24, Palette.gold, nil, Vector2(0, 1), Vector2(1, 1), { 14, -44, 0, 4 })
    Ui.button(root, "Close", Chat.Close, Vector2(1, 1), Vector2(1, 1), { -92, -44, 8, 8 })
    local strip = Ui.panel(root, "Notice", Vector2(0, 1), Vector2(1, 1), { 8, -144, 8, 50 }, Palette.raised)
    local text = Ui.rect(strip.transform, "Text", Vector2.zero, Vector2.one, { 10, 6, 10, 6 })
        .gameObject:AddComponent(SdfText.Text)
    text.fontSize, text.color, text.wrap, text.raycastTarget = NOTICE_SIZE, Palette.text, true, false
    text.alignment = Engine.TextAnchor.UpperLeft
    notice = text
    local typewriter = text.gameObject:AddComponent(TypewriterEffect)
    typewriter.charsPerSecond = 0.03
    buildList(root)
    log = newLog(root)
    showLog()
    input = newInput(root)
    input.onSubmit:AddListener(Chat.Send)
    local _, caption = Ui.button(root, "Send", Chat.Send, Vector2(1, 0), Vector2(1, 0),
        { -72, 10, 10, -54 }, Palette.gold)
    caption.color = Palette.ink
    lines = {}
    if Session.Online() then
        Session.Send(HISTORY, "game.ChatHistoryRequest", { count = SHOWN })
    else
        Language.Show(notice, "Offline: open the chat again once the link is back.")
    end
end

function Chat.Close()
    if panel then
        Object.Destroy(panel.gameObject)
        panel, view, notice, input, log = nil, nil, nil, nil, nil
        lines = {}
    end
end

Session.Handle(HISTORY, function(payload)
    if panel then
        lines = pb.decode("game.ChatHistory", payload).lines
        view.numOfCell = #lines
        view:ReloadData()
    end
end)

Session.Handle(LINE, function(payload)
    if panel then
        lines[#lines + 1] = pb.decode("game.ChatLine", payload)
        view:AddCellToEnd()
    end
end)

-- Types out `text` on the notice `label` from its start, in the size at which the whole of it
-- fits the strip.
local function typeNotice(label, text)
    label.text = text
    local room = label.gameObject:GetComponent(Engine.RectTransform).rect.height
    label.fontSize = NOTICE_SIZE
    while label.fontSize > NOTICE_SMALLEST and label.preferredHeight > room do
        label.fontSize = label.fontSize - 1
    end
    label.gameObject:GetComponent(TypewriterEffect):Init()
end

-- The game's notices are words of the game's own, in the player's language; any other shows as
-- the server sent it.
Session.Handle(NOTICE, function(payload)
    if panel then
        local line = pb.decode("game.ChatLine", payload)
        -- Plain text: the typewriter would type out markup as it stands.
        Language.Bind(notice, function(label)
            typeNotice(label, Language.Say(line.from) .. ": " .. Language.Say(line.text))
        end)
    end
end)

-- A "Chat" button at the foot of the roster's left column opens the panel over it. A tap on a
-- hero's link calls `openHero(id)`.
function Chat.Open(roster, openHero)
    screen = roster
    ChatRow.onHero = openHero
    loadWords()
    Ui.button(screen, "Chat", Chat.Show, Vector2(0, 0), Vector2(0, 0), { 24, 28, -236, -84 })
end

-- What a driver looks at.
function Chat.Parts()
    return { panel = panel, view = view, notice = notice, input = input, lines = lines, log = log }
end

return Chat
