-- The gold counter on the roster's bar, and the reward of a won battle: a banner in the middle of
-- the screen whose coins fly to the counter, which counts up as they arrive. The counter is as
-- wide as its number. The gold is kept from run to run, as the settings are.
local Language = require("Game.Language")
local Palette = require("Game.Palette")
local Ui = require("Game.Ui")
local Object, UI, Stored = Engine.Object, Engine.UI, Engine.StoredSettings

local KEPT, FIRST_GOLD = "Sample.Gold", 9850
local Reward = { gold = Stored.GetInt(KEPT, FIRST_GOLD) }
local COIN = "Assets/Screens/Coin.prefab"
local COINS, SCATTER, FLIGHT = 14, 0.3, 0.7
-- From the emission to the last coin's arrival: the scatter, the pause after it, the flight.
local ARRIVAL = SCATTER + 0.1 + FLIGHT
local canvas, counter, counterCoin, amount, shown
local coinSprite

local function grouped(number)
    local text = tostring(number)
    return (text:reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

local function show(number)
    shown = number
    amount.text = grouped(number)
    -- The label is as wide as its text within its limits; the counter wraps the coin and the label.
    counter.sizeDelta = Vector2(46 + amount.gameObject:GetComponent(Engine.RectTransform).rect.width + 14,
        counter.sizeDelta.y)
end

-- The shown figure chases the gold that has arrived, quickly at first.
local arrived
local function update()
    if shown < arrived then
        show(math.min(arrived, shown + math.max(1, math.ceil((arrived - shown) * 0.12))))
    end
end

local function coin(parent, name, size, x)
    local left = Vector2(0, 0.5)
    local rect = Ui.rect(parent, name, left, left, { x, -size / 2, -x - size, -size / 2 })
    local image = rect.gameObject:AddComponent(UI.Image)
    image.sprite, image.raycastTarget = coinSprite, false
    return rect
end

-- The counter, at `x` on the bar.
function Reward.Open(uiCanvas, bar, x)
    canvas = uiCanvas
    coinSprite = coinSprite or ResourceHelper.GetInstance():LoadSprite("Assets/Screens/coin.png")
    local left = Vector2(0, 0.5)
    counter = Ui.panel(bar, "Gold", left, left, { x, -22, -x - 120, -22 }, Palette.well).transform
    counter.pivot = left
    counterCoin = coin(counter, "Coin", 30, 9)
    local label = Ui.rect(counter, "Amount", Vector2(0, 0), Vector2(0, 1), { 46, 0, -46, 0 })
    label.pivot = left
    local text = label.gameObject:AddComponent(SdfText.Text)
    text.fontSize, text.color, text.raycastTarget = 24, Palette.gold, false
    text.alignment = Engine.TextAnchor.MiddleLeft
    amount = label.gameObject:AddComponent(UIExpand.TextWidthRange)
    amount.minWidth, amount.maxWidth = 40, 220
    arrived = Reward.gold
    show(Reward.gold)
    GameManager.GetInstance():AddUpdateDelegate(update)
end

-- A won battle pays `gold`: a banner says so and its coins fly to the counter.
function Reward.Collect(gold)
    Reward.gold = Reward.gold + gold
    Stored.SetInt(KEPT, Reward.gold)
    Stored.Save()
    local middle = Vector2(0.5, 0.5)
    local banner = Ui.panel(canvas, "Spoils", middle, middle, { -190, -70, -190, -70 }, Palette.gold)
    local face = Ui.panel(banner.transform, "Face", Vector2.zero, Vector2.one, { 3, 3, 3, 3 },
        Palette.raised).transform
    local source = coin(face, "Coin", 56, 28)
    Ui.label(face, "Victory!", 30, Palette.gold, nil, nil, nil, { 104, 60, 16, 12 })
    local earned = Ui.label(face, "", 24, Palette.text, nil, nil, nil, { 104, 14, 16, 66 })
    Language.Show(earned, "+%d gold", gold)
    local curve = Engine.AnimationCurve.EaseInOut(0, 0, 1, 1)
    MoveSpriteEmitter.GetInstance():EmitterUI2UI(source, true, counterCoin, COIN, COINS, "", curve,
        curve, SCATTER, FLIGHT, 120, 90)
    StartCoroutine(function()
        WaitForSeconds(ARRIVAL)
        arrived = arrived + gold
        WaitForSeconds(0.8)
        Object.Destroy(banner.gameObject)
    end)
end

-- The counter's label and what it shows, for a driver.
function Reward.Counter()
    return counter, amount.gameObject:GetComponent(SdfText.Text), shown
end

return Reward
