-- One line of the chat in its row: who said it over what was said, the row as high as its text.
-- The text shows emoji, written as tags such as "[smile}" or as the emoji themselves, and links
-- to heroes, which the server writes as "<a href=ID+hero++#COLOUR>Name</a>". Only this file knows
-- what the row's parts are made of.
local ChatRow = {}
local TEMPLATE = "Assets/Screens/ChatRow.prefab"
-- The space above the text (the speaker's name) and below it.
local TOP, BOTTOM = 24, 8
-- One callback for every row: a tap on a hero's link hands its number to `ChatRow.onHero`.
local onLink = EmojiText.VoidOnHrefClick(function(value)
    local id = tonumber(value:match("^(%d+)%+hero%+"))
    if id and ChatRow.onHero then
        ChatRow.onHero(id)
    end
end)

function ChatRow.Template()
    return TEMPLATE
end

-- The body of a row, which a driver taps.
function ChatRow.Body(cell)
    return cell.transform:Find("Body"):GetComponent(EmojiText)
end

-- Fills `cell` with `line` ({from, text}); `own` lines are marked as the player's.
function ChatRow.Fill(cell, line, own, colors)
    local from = cell.transform:Find("From"):GetComponent(Engine.UI.Text)
    local body = ChatRow.Body(cell)
    from.text, from.color = line.from, own and colors.own or colors.other
    -- Emoji are drawn where the text as set holds their tags.
    local text = body:SetUITextThatHasEmoji(line.text)
    -- The text measures its links as written, markup and all: the row is as high as the words
    -- that show.
    body.text = text:gsub("<a href=[^>%s]+>(.-)</a>", "%1")
    local height = body.preferredHeight
    body.text = text
    body.onHrefClick = onLink
    cell:SetHeight(TOP + height + BOTTOM)
end

return ChatRow
