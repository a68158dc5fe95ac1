-- The sample game: a login to a stand-in server, a roster of its heroes, a training field, and a
-- world map.
require("pb").load(require("Game.Protocol"))
local Server = require("Game.Server")
local Session = require("Game.Session")
local Roster = require("Game.Roster")
local Battle = require("Game.Battle")
-- The widget screens: the reward of a win, the first-run hint, the settings, the chat with its
-- side of the server, and the camera of the roster's screen.
local Reward = require("Game.Reward")
local Hint = require("Game.Hint")
local Settings = require("Game.Settings")
local Chat = require("Game.Chat")
require("Game.ChatServer")
local ScreenCamera = require("Game.ScreenCamera")
local Map = require("Game.Map")
local Ui = require("Game.Ui")

local canvas
-- The golems felled in the battle under way; each pays its gold when the hero leaves.
local wins = 0
local GOLD_PER_WIN = 150
-- The hero on the field.
local fighting

local function leaveBattle()
    Battle.Leave()
    Roster.Show(true)
    if wins > 0 then
        Reward.Collect(wins * GOLD_PER_WIN)
    end
    Chat.Logged(fighting, wins, wins * GOLD_PER_WIN)
end

local function enterBattle(hero)
    Roster.Show(false)
    Hint.Done()
    wins, fighting = 0, hero
    Battle.Enter(canvas, hero, leaveBattle)
end

Battle.onWin = function() wins = wins + 1 end

-- Whether the world map shows.
local mapping = false

local function leaveMap()
    Map.Leave()
    mapping = false
    Roster.Show(true)
end

local function enterMap()
    Roster.Show(false)
    mapping = true
    Map.Enter(canvas, leaveMap)
end

function Main()
    ResourceHelper.GetInstance():Setup()
    canvas = Engine.SceneObject.Find("UI/Canvas").transform
    local port = Server.Start()
    GameManager.GetInstance():AddUpdateDelegate(Server.Step)
    Roster.Open(canvas, enterBattle, Server.DropClients)
    local screen, bar = Roster.Screen()
    ScreenCamera.Open(screen)
    Reward.Open(canvas, bar, 400)
    Hint.Open(canvas)
    -- Shown again, the hint finds the roster as on the first run, with the chat closed.
    Settings.Open(canvas, screen, function()
        Chat.Close()
        Hint.Again()
    end)
    -- A hero named in the chat opens when its name is tapped, once the roster holds it.
    Chat.Open(screen, function(id)
        local hero = Session.heroes[id + 1]
        if hero and not Battle.Unit() then
            enterBattle(hero)
        end
    end)
    local right = Vector2(1, 0.5)
    Ui.button(bar, "World map", enterMap, right, right, { -640, -24, 440, -24 })
    Session.Start("127.0.0.1", port)
end

-- For a driver that plays the game through.
Sample = { Battle = Battle, Roster = Roster, Session = Session, Server = Server,
    EnterBattle = enterBattle, LeaveBattle = leaveBattle, Reward = Reward, Hint = Hint,
    Settings = Settings, Chat = Chat, Map = Map, EnterMap = enterMap, LeaveMap = leaveMap }

-- Keys that no field takes, on the roster when nothing covers it: C opens and closes the chat; the
-- others do nothing.
local shortcuts = { C = Chat.Toggle }
CustomKeyEvent = CustomKeyEvent or {}
function CustomKeyEvent.OnCustomKeyDown(key)
    local shortcut = shortcuts[key]
    if shortcut and Battle.Unit() == nil and not mapping and not Hint.Mask()
        and not Settings.Showing() then
        shortcut()
    end
end

LuaGame = LuaGame or {}
function LuaGame.OnApplicationQuit()
    Server.Stop()
end
