-- The game's words in its two languages. Labels that carry a `LanguageText` ask the global
-- "GetLanguage" for the text of their key; `Language.Use` picks the language, kept from run to run,
-- and the screens then apply their labels' keys again.
local Stored = Engine.StoredSettings

local Language = { names = { en = "English", zh = "中文" }, order = { "en", "zh" } }
local KEPT = "Sample.Language"
-- Each key's text in every language.
local words = {
    settings = { en = "Settings", zh = "设置" },
    close = { en = "Close", zh = "关闭" },
    game_hint = { en = "The hint of the first start points at the first hero.",
        zh = "首次启动的提示指向第一位英雄。" },
    hint_again = { en = "Show the hint again", zh = "再次显示提示" },
    language = { en = "Language", zh = "语言" },
    start_level = { en = "New heroes start training at", zh = "新英雄的起始训练等级" },
}
local current = Stored.GetString(KEPT, "en")
if not Language.names[current] then
    current = "en"
end

-- A key that no language knows shows as itself, so that a missing word is seen at once.
function GetLanguage(key)
    local texts = words[key]
    return texts and (texts[current] or texts.en) or key
end

function Language.Use(code)
    if Language.names[code] then
        current = code
        Stored.SetString(KEPT, code)
        Stored.Save()
    end
end

return Language
