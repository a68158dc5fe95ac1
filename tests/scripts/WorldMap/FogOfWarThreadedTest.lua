-- The fog's worker draws while a script changes everything that it reads. Under ThreadSanitizer,
-- and so without a screen, whose driver has threads of its own.
local State = FOWCityState

-- Each frame the troop moves, 50 revealers come in one area and another area's go, and every
-- seventh frame the view changes.
local function churn(fog, frames)
    local views = { State.All, State.City, State.Explore }
    for frame = 1, frames do
        local angle = frame / 50
        fog:UpdateTroopRevealer(Vector3(3 * math.cos(angle), 0, 3 * math.sin(angle)), 0.5)
        for i = 1, 50 do
            local at = Vector3(math.random() * 8 - 4, 0, math.random() * 8 - 4)
            if i % 2 == 0 then
                fog:AddTempRevealer(at, math.random(), views[i % 3 + 1], frame % 10)
            else
                fog:AddRectRevealer(at, at + Vector3(1, 0, 1), views[i % 3 + 1], frame % 10)
            end
        end
        fog:RemoveRevealers((frame + 5) % 10)
        if frame % 7 == 0 then
            fog:SetCityState(views[frame / 7 % 3 + 1])
        end
        fog:Update(20)
        WaitForNextFrame()
    end
end

case("the worker draws while revealers move, come and go, and the view changes", function()
    -- Without a map: the worker needs no render object.
    local fog = FOWLogicMgr.Instance
    fog:Init(nil)
    churn(fog, 1000)

    -- A switch to Explore asks for a pass at once, which the disposal meets under way.
    fog:SetCityState(State.City)
    fog:SetCityState(State.Explore)
    fog:Dispose()
    equal(FOWLogicMgr.IsCreated(), false)

    local again = FOWLogicMgr.Instance
    assert(again ~= fog)
    again:Init(nil)
    churn(again, 1000)
end)
