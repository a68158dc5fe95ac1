-- The sample's one palette. tools/make-content.py paints the pictures with the same values.
local function hex(code)
    return Color(tonumber(code:sub(1, 2), 16) / 255, tonumber(code:sub(3, 4), 16) / 255,
        tonumber(code:sub(5, 6), 16) / 255, 1)
end

return {
    ink = hex("151b2b"),      -- backgrounds
    panel = hex("222c44"),    -- panels and rows
    well = hex("1b2336"),     -- what lists lie in
    raised = hex("2e3a58"),   -- buttons, a hovered row
    text = hex("eef2f7"),
    muted = hex("8a96ad"),
    gold = hex("e8b04a"),     -- the accent: titles, the skill
    teal = hex("4fb3a9"),     -- all is well
    rose = hex("d9544d"),     -- health, a lost connection
}
