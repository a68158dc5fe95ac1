-- The game's words in its two languages. Every text of the screens is written in English, and the
-- English is its key: `Language.Say` gives it in the player's language, formatted as
-- `string.format` would, and `Language.Show` puts it on a label and puts it there again whenever
-- the language changes, for as long as the label lives. Labels that carry a `LanguageText` ask the
-- global "GetLanguage" for the text of their key. `Language.Use` picks the language, kept from run
-- to run.
local Stored = Engine.StoredSettings

local Language = { names = { en = "English", zh = "中文" }, order = { "en", "zh" } }
local KEPT = "Sample.Language"
-- The Chinese of each English text. Names (of heroes, of the languages) are not words to
-- translate; they show as they are, as any text that has no entry does.
local chinese = {
    -- The roster.
    ["Brackenfell Heroes"] = "布拉肯费尔英雄",
    ["Connecting…"] = "正在连接…",
    ["Reconnecting…"] = "正在重新连接…",
    ["Online"] = "在线",
    ["Connection lost"] = "连接已断开",
    ["Drop link"] = "断开连接",
    ["World map"] = "世界地图",
    ["Pick a hero to take\nto the training field."] = "选一位英雄\n带去训练场。",
    ["%d of %d heroes"] = "%d / %d 位英雄",
    ["Level %d  ·  No. %04d"] = "%d 级  ·  %04d 号",
    ["Your first hero.\nTap to train!  ›"] = "你的第一位英雄。\n点一下去训练！  ›",
    -- The settings.
    ["Settings"] = "设置",
    ["Close"] = "关闭",
    ["Game"] = "游戏",
    ["Heroes"] = "英雄",
    ["Guild"] = "公会",
    ["The hint of the first start points at the first hero."] = "首次启动的提示指向第一位英雄。",
    ["Show the hint again"] = "再次显示提示",
    ["Language"] = "语言",
    ["New heroes start training at"] = "新英雄的起始训练等级",
    ["Level %d"] = "%d 级",
    ["%s opens when a hero reaches level %d."] = "%s将在有英雄达到 %d 级时开放。",
    -- The chat.
    ["Chat"] = "聊天",
    ["Send"] = "发送",
    ["Say something"] = "说点什么",
    ["Offline: open the chat again once the link is back."] = "离线：连接恢复后请重新打开聊天。",
    ["No battle fought yet."] = "还没有打过仗。",
    ["%s %s: %d felled, %s +%d"] = "%s %s：击倒 %d 个，%s +%d",
    -- The notice that the server gives the chat.
    ["Guild hall"] = "公会大厅",
    ["The training field pays 150 gold for every golem felled. Good hunting!"] =
        "训练场每击倒一个魔像付 150 金币。祝狩猎顺利！",
    -- The training field.
    ["Back"] = "返回",
    ["Stone Golem"] = "石魔像",
    ["Click the ground to walk."] = "点击地面行走。",
    ["Fire Bolt"] = "火焰箭",
    ["Too far"] = "太远了",
    ["Wave"] = "敌潮",
    ["Rally"] = "集结",
    ["The troop waits for a rally."] = "部队等待集结。",
    ["Troop marching at %.1f"] = "部队行进速度 %.1f",
    ["The troop stands in its wedge."] = "部队已列成楔形阵。",
    ["Victory!"] = "胜利！",
    ["+%d gold"] = "+%d 金币",
    -- The world map.
    ["World Map"] = "世界地图",
    ["Time of day"] = "时段",
    ["Day"] = "白天",
    ["Dusk"] = "黄昏",
    ["Night"] = "夜晚",
    ["Drag to pan, pinch or roll the wheel to zoom, tap the ground to send the troop."] =
        "拖动平移，捏合或滚动滚轮缩放，点击地面派出部队。",
}
local translations = { zh = chinese }
local current = Stored.GetString(KEPT, "en")
if not Language.names[current] then
    current = "en"
end

-- What puts the words on each object on show, by object. The table holds the objects' Lua values,
-- which would otherwise go while their objects live; it lets go of the objects that have ended
-- whenever it has grown to twice what lived at the last count.
local shown, count, countAgainAt = {}, 0, 64

local function forgetEnded()
    count = 0
    for object in pairs(shown) do
        if object:IsAlive() then
            count = count + 1
        else
            shown[object] = nil
        end
    end
    countAgainAt = math.max(64, 2 * count)
end

-- `text` in the player's language; with values, formatted.
function Language.Say(text, ...)
    local words = translations[current]
    local translated = words and words[text] or text
    if select("#", ...) == 0 then
        return translated
    end
    return translated:format(...)
end

-- A key that no language knows shows as itself.
function GetLanguage(key)
    return Language.Say(key)
end

-- Runs `apply(object)` now, and again at every change of language while the object lives; it
-- replaces what `object` was given before.
function Language.Bind(object, apply)
    if not shown[object] then
        if count >= countAgainAt then
            forgetEnded()
        end
        count = count + 1
    end
    shown[object] = apply
    apply(object)
end

-- Shows `text` on `label` (anything with a `text`), formatted with the values, in the player's
-- language from now on.
function Language.Show(label, text, ...)
    local values = { n = select("#", ...), ... }
    Language.Bind(label, function(each)
        each.text = Language.Say(text, unpack(values, 1, values.n))
    end)
end

function Language.Use(code)
    if not Language.names[code] then
        return
    end
    current = code
    Stored.SetString(KEPT, code)
    Stored.Save()
    forgetEnded()
    for object, apply in pairs(shown) do
        apply(object)
    end
end

return Language
