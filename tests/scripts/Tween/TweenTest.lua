local Tweens, Ease = Tween.Tweens, Tween.Ease

case("a sequence moves an object and reports its end", function()
    local transform = Engine.SceneObject.New("Hero").transform
    local done = false
    local sequence = Tween.Sequence.New()
        :Append(Tweens.Move(transform, Vector3(4, 0, 0), 0.2):SetEase(Ease.Linear))
        :Append(Tweens.Path(transform, { Vector3(5, 1, 0), Vector3(6, 0, 0) }, 0.2))
        :OnComplete(function() done = true end)
    waitFrames(5)
    near(transform.position, Vector3(2, 0, 0))
    sequence:Kill(true)
    equal(transform.position, Vector3(6, 0, 0))
    assert(done and not sequence:IsActive())
end)

case("values of every shape pass through a getter and a setter", function()
    local half = Engine.AnimationCurve.Linear(0, 0.5, 1, 0.5)
    local function halfway(kind, from, to)
        local value
        local tween = Tweens["To" .. kind](function() return from end, function(v) value = v end, to, 1)
        tween:SetEase(half):Complete()
        return value
    end
    equal(halfway("Float", 0, 3), 1.5)
    equal(halfway("Int", 0, 3), 2)
    equal(tostring(halfway("Long", "9007199254740992", "9007199254740994")), "9007199254740993")
    equal(halfway("Text", "", "word"), "wo")
    equal(halfway("Color", Color(0, 0, 0, 0), Color(1, 0, 0, 1)), Color(0.5, 0, 0, 0.5))
    near(halfway("Quaternion", Quaternion.Euler(0, 0, 0), Quaternion.Euler(0, 90, 0)).eulerAngles.y, 45)
    equal(halfway("Rect", Engine.Rect.New(), Engine.Rect.New(0, 0, 8, 8)).width, 4)
end)

case("a script's error ends only its own tween", function()
    Test.ExpectError("spoiled")
    local called = false
    local tween = Tweens.Value(0, 1, 1, function() error("spoiled") end)
    Tweens.DelayedCall(0.04, function() called = true end)
    waitFrames(3)
    assert(called and not tween:IsActive())
end)

case("a callback may destroy the target", function()
    local object = Engine.SceneObject.New("Doomed")
    local transform = object.transform
    local tween = Tweens.Scale(transform, Vector3(2, 2, 2), 0)
        :OnStart(function() Engine.Object.DestroyImmediate(object) end)
        :OnComplete(function() error("completed without a target") end)
    waitFrames(2)
    assert(not tween:IsActive())
    assert(not pcall(Tweens.Move, transform, Vector3(0, 0, 0), 1))
end)
