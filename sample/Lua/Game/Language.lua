-- The game's words in its two languages. Labels that carry a `LanguageText` ask the global
-- "GetLanguage" for the text of their key; `Language.Use` picks the language, kept from run to run,
-- and the screens then apply their labels' keys again.
local Stored = Engine.StoredSettings

local Language = { names = { en = "English", zh = "中文" }, order = { "en", "zh" } }
local KEPT = "Sample.Language"
local words = {
    en = {
        settings = "Settings",
        close = "Close",
        game_hint = "The hint of the first start points at the first hero.",
        hint_again = "Show the hint again",
        language = "Language",
        start_level = "New heroes start training at",
    },
    zh = {
        settings = "设置",
        close = "关闭",
        game_hint = "首次启动的提示指向第一位英雄。",
        hint_again = "再次显示提示",
        language = "语言",
        start_level = "新英雄的起始训练等级",
    },
}
local current = Stored.GetString(KEPT, "en")
if not words[current] then
    current = "en"
end

-- A key that no language knows shows as itself, so that a missing word is seen at once.
function GetLanguage(key)
    return words[current][key] or words.en[key] or key
end

function Language.Current()
    return current
end

function Language.Use(code)
    if words[code] then
        current = code
        Stored.SetString(KEPT, code)
        Stored.Save()
    end
end

return Language
