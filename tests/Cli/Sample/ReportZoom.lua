-- Opens the world map and reports when its city marker has grown with the camera's zoom, which the
-- window test makes with the wheel; then leaves the map and quits.
return function()
    WaitForSeconds(0.5)
    Sample.EnterMap()
    local Map = Sample.Map
    while not Map.Troop() do
        WaitForNextFrame()
    end
    WaitForNextFrame()
    local marker = Map.Markers().city.transform
    local rest, height = marker.localScale.x, Map.Camera().transform.position.y
    print("The map is in")
    while marker.localScale.x <= rest * 1.05 do
        WaitForNextFrame()
    end
    print(("The marker grew from %.2f to %.2f as the camera rose from %.1f to %.1f"):format(rest,
        marker.localScale.x, height, Map.Camera().transform.position.y))
    Sample.LeaveMap()
    WaitForNextFrame()
    Engine.Application.Quit(0)
end
