-- One line of the chat in its row: who said it over what was said, the row as high as its text.
-- Only this file knows what the row's parts are made of.
local UI = Engine.UI

local ChatRow = {}
local TEMPLATE = "Assets/Screens/ChatRow.prefab"
-- The space above the text (the speaker's name) and below it.
local TOP, BOTTOM = 24, 8

function ChatRow.Template()
    return TEMPLATE
end

-- Fills `cell` with `line` ({from, text}); `own` lines are marked as the player's.
function ChatRow.Fill(cell, line, own, colors)
    local parts = cell.transform
    local from = parts:Find("From"):GetComponent(UI.Text)
    local body = parts:Find("Body"):GetComponent(UI.Text)
    from.text, from.color = line.from, own and colors.own or colors.other
    body.text = line.text
    cell:SetHeight(TOP + body.preferredHeight + BOTTOM)
end

return ChatRow
