-- The sample game: a login to a stand-in server, a roster of its heroes, a training field, and a
-- world map.
require("pb").load(require("Game.Protocol"))
local Server = require("Game.Server")
local Session = require("Game.Session")
local Roster = require("Game.Roster")
local Battle = require("Game.Battle")
local Map = require("Game.Map")
local Ui = require("Game.Ui")

local canvas

local function leaveBattle()
    Battle.Leave()
    Roster.Show(true)
end

local function enterBattle(hero)
    Roster.Show(false)
    Battle.Enter(canvas, hero, leaveBattle)
end

local function leaveMap()
    Map.Leave()
    Roster.Show(true)
end

local function enterMap()
    Roster.Show(false)
    Map.Enter(canvas, leaveMap)
end

function Main()
    ResourceHelper.GetInstance():Setup()
    canvas = Engine.SceneObject.Find("UI/Canvas").transform
    local port = Server.Start()
    GameManager.GetInstance():AddUpdateDelegate(Server.Step)
    Roster.Open(canvas, enterBattle, Server.DropClients)
    local right = Vector2(1, 0.5)
    Ui.button(Roster.Bar(), "World map", enterMap, right, right, { -640, -24, 440, -24 })
    Session.Start("127.0.0.1", port)
end

-- For a driver that plays the game through.
Sample = { Battle = Battle, Roster = Roster, Session = Session, Server = Server,
    EnterBattle = enterBattle, LeaveBattle = leaveBattle,
    Map = Map, EnterMap = enterMap, LeaveMap = leaveMap }

LuaGame = LuaGame or {}
function LuaGame.OnApplicationQuit()
    Server.Stop()
end
