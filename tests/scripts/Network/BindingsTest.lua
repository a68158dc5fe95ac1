case("a message made by a script has no payload until it is given one", function()
    local message = Network.ProtoMessage.New()
    equal(message.op, 0)
    equal(message:IsShapeMessage(), false)
    assert(not pcall(function() return message.data end))
    message.data = "a\0c"
    equal(message.data, "a\0c")
end)

case("New makes a manager beside the shared one", function()
    equal(NetworkManager.GetInstance(), NetworkManager.GetInstance())
    assert(NetworkManager.New() ~= NetworkManager.GetInstance())
end)

case("a manager may be collected while it is connecting", function()
    -- The refused connection may be reported before or after the manager is gone.
    Network.OnDisconnect = function() end
    NetworkManager.New():SendConnect("127.0.0.1", 1)
    collectgarbage()
    waitFrames(2)
end)

case("wrong argument shapes are named", function()
    local manager = NetworkManager.GetInstance()
    raises("invalid arguments to method: NetworkManager.SendConnect", manager.SendConnect, manager, "a")
    raises("invalid arguments to method: HttpRequest.Post", HttpRequest.Post, "a")
    raises("invalid arguments to ctor method: Network.ProtoMessage.New", Network.ProtoMessage.New, 1)
    raises("number expected", IllegalWords.Replace, "text", "#")
    raises("DisType", manager.DebugDisconnect, manager, "a", 1, 4)
end)
