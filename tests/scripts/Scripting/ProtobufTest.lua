local pb = require("pb")

-- Runs the reference compiler on `input`, and gives what it writes.
local function protoc(option, input)
    local inputPath = Test.scratchDirectory .. "/input"
    local file = assert(io.open(inputPath, "wb"))
    file:write(input)
    file:close()
    local pipe = io.popen(("protoc -I'%s/tests/scripts/Scripting' %s Sample.proto < '%s'")
        :format(Test.sourceDirectory, option, inputPath))
    local output = pipe:read("*a")
    pipe:close()
    return output
end

pb.load(protoc("-o /dev/stdout", ""))

local text = [[
name: "Ada"
id: -9223372036854775807
power: 18446744073709551615
mood: -3
rank: KNIGHT
skills: 1
skills: -2
gear {
  key: 9007199254740993
  value: "axe"
}
squire {
  id: 42
}
seal: "\000\377"
speed: 0.1
tower: 4294967295
]]

case("what the compiler encodes is decoded, and comes back the same", function()
    local hero = pb.decode("sample.Hero", protoc("--encode=sample.Hero", text))
    equal(hero.name, "Ada")
    equal(tostring(hero.id), "-9223372036854775807")
    equal(tostring(hero.power), "18446744073709551615")
    equal(hero.rank, "KNIGHT")
    equal(table.concat(hero.skills, " "), "1 -2")
    equal(hero.gear["9007199254740993"], "axe")
    equal(hero.seal, "\0\255")
    equal(hero.resting, nil)
    equal(hero.squire.id, 42)
    equal(hero.squire.name, "")
    equal(hero.squire.squire, nil)
    equal(protoc("--decode=sample.Hero", pb.encode("sample.Hero", hero)), text)
end)

case("enum values go by name and by number", function()
    equal(pb.enum("sample.Rank", "KNIGHT"), 2)
    equal(pb.enum(".sample.Rank", 0), "RECRUIT")
    equal(pb.enum("sample.Rank", 1), nil)
    equal(pb.decode("sample.Hero", pb.encode("sample.Hero", { rank = 7 })).rank, 7)
end)

case("a value that does not fit names its field", function()
    local loop = {}
    loop.squire = loop
    for part, hero in pairs({
        ["Hero.mood (not a whole"] = { mood = 2 ^ 31 },
        ["Hero.id (not a whole"] = { id = 0 / 0 },
        ["Hero.power (not a whole"] = { power = -1 },
        ["Hero.rank (not a value"] = { rank = "KING" },
        ["Hero.skills (table expected"] = { skills = 1 },
        ["Hero.name (string expected"] = { squire = { name = {} } },
        ["has no field 'nmae'"] = { nmae = "Ada" },
        ["nested too deeply"] = loop,
    }) do
        raises(part, pb.encode, "sample.Hero", hero)
    end
    raises("is not loaded", pb.encode, "sample.Villain", {})
end)

case("damaged bytes are an error, or another message", function()
    local bytes = protoc("--encode=sample.Hero", text)
    raises("not a valid sample.Hero", pb.decode, "sample.Hero", bytes:sub(1, -2))
    raises("not a descriptor set", pb.load, "\255\255")
    for position = 1, #bytes do
        pcall(pb.decode, "sample.Hero", bytes:sub(1, position - 1) .. "\255" .. bytes:sub(position + 1))
    end
end)
