-- The server's roster: 1,000 heroes whose names come in Latin, Chinese and Thai script, at levels
-- 1 to 59: none has reached the cap of 60 yet, where the guild opens.
local latin = { "Aldric", "Brenna", "Cassian", "Dagny", "Eamon", "Freya", "Gideon", "Halvard",
    "Isolde", "Jorund", "Katla", "Leofric", "Maren", "Norwin", "Oswin", "Perrin", "Rowena", "Sigrun" }
local chinese = { "李云", "王昭", "张飞燕", "赵灵", "陈墨", "刘青山", "杨霜", "黄岳", "周小川",
    "吴铁衣", "孙白", "林雪" }
local thai = { "สมชาย", "มาลี", "ประเสริฐ", "วิไล", "อรุณ", "จันทร์เพ็ญ", "ศักดิ์ชัย", "นภา",
    "ธนา", "ดารา" }
local titles = { "the Bold", "of Bracken", "the Grey", "Swiftfoot", "the Wise", "Ironhand" }

local Heroes = { count = 1000 }

function Heroes.get(id)
    local name
    if id % 3 == 0 then
        name = latin[id % #latin + 1] .. " " .. titles[math.floor(id / 3) % #titles + 1]
    elseif id % 3 == 1 then
        name = chinese[id % #chinese + 1]
    else
        name = thai[id % #thai + 1]
    end
    return { id = id, name = name, icon = ("hero_%02d"):format(id % 12),
        level = 1 + (id * 37) % 59, power = 800 + (id * 7919) % 9200 }
end

return Heroes
