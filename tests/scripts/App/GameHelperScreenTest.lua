local Screens = require("UI.Screens")
local UI, SceneObject, Object = Engine.UI, Engine.SceneObject, Engine.Object

Test.OpenScreen(64, 64)

local canvas = Screens.canvas()

case("pointer tests, click registration and listener resets", function()
    local image = Screens.add(canvas, UI.Image, 0, 0, 20, 20)
    Screens.mouse(10, 10, false)
    assert(GameHelper.IsPointerOverUIObject())
    assert(GameHelper.IsPointerOverUIObject(canvas, Vector2(10, 10)))
    equal(GameHelper.IsPointerOverUIObject(canvas, Vector2(30, 30)), false)
    Screens.mouse(-100, -100, false)
    equal(GameHelper.IsPointerOverUIObject(), false)
    raises("invalid arguments to method: GameHelper.IsPointerOverUIObject",
        GameHelper.IsPointerOverUIObject, canvas)

    local heard = {}
    local function noting(name) return function() heard[#heard + 1] = name end end
    local button = image.gameObject:AddComponent(UI.Button)
    GameHelper.AddButtonCallback(canvas.transform, "Widget", noting("added"))
    Test.ExpectError("Can not find a child transform named:Nowhere")
    GameHelper.AddButtonCallback(canvas.transform, "Nowhere", noting("lost"))
    Screens.click(10, 10)
    GameHelper.ResetListener(button, noting("only"))
    Screens.click(10, 10)
    GameHelper.ResetListener(nil, noting("none"))

    local down = GameHelper.RegTriggerTypeCall(image.gameObject, 2, noting("down"))
    GameHelper.RegCall(image.gameObject, noting("trigger"))
    Screens.click(10, 10)
    EventTriggerListener.RemoveEvent(image.gameObject, 2, down)
    Screens.click(10, 10)
    raises("no pointer event type", GameHelper.RegTriggerTypeCall, image.gameObject, 17, down)
    equal(table.concat(heard, " "), "added only down only trigger only trigger")
    Object.DestroyImmediate(image.gameObject)
end)

case("texts, colours and widths change only where they should", function()
    local text = Screens.add(canvas, UI.Text, 0, 0, 50, 20)
    GameHelper.SetTextAnchor(text, Engine.TextAnchor.LowerRight)
    equal(text.alignment, Engine.TextAnchor.LowerRight)
    local sdf = Screens.add(canvas, SdfText.Text, 0, 0, 50, 20)
    GameHelper.SetTextWithEllipsis(sdf, "a long line")
    equal(sdf.overflow, Engine.TextOverflow.Ellipsis)
    equal(sdf.text, "a long line")
    text.color = Color(0.25, 0.5, 0.75, 1)
    GameHelper.SetAlpha(text, 0.5)
    equal(text.color, Color(0.25, 0.5, 0.75, 0.5))
    GameHelper.SetAlpha(nil, 0.5)

    GameHelper.UIMatchWidth(text.rectTransform, 30)
    equal(text.rectTransform.rect.width, 30)
    GameHelper.UIMatchWidth(text.rectTransform, 80)
    equal(text.rectTransform.rect.width, 30)
    GameHelper.ForceRebuildLayoutImmediate(text.rectTransform)
end)

case("the corner queries share one array", function()
    local low = Screens.add(canvas, UI.Image, 0, 0, 10, 10).rectTransform
    local high = Screens.add(canvas, UI.Image, 20, 30, 10, 4).rectTransform
    local first = GameHelper.GetRectCorners(low, false)
    local second = GameHelper.GetRectCorners(high, false)
    assert(rawequal(first, second) or first == second)
    near(first[2], Vector3(5, 2, 0))
    near(GameHelper.GetRectCorners(high, true)[0], high:GetWorldCorners()[0])
    -- The canvas, the parent, has its origin at the middle of the 64 by 64 screen.
    near(GameHelper.GetRectReferenceCorner(high, false), Vector3(-12, -2, 0))
    near(GameHelper.GetRectReferenceCorner(high, true), Vector3(-12, -2, 0))
    equal(GameHelper.GetRectCorners(nil, true), nil)
end)

case("points cross between world, screen and UI", function()
    local object = SceneObject.New("Eye")
    object.transform.position = Vector3(0, 0, -10)
    local camera = object:AddComponent(Engine.Camera)
    camera.orthographic, camera.orthographicSize = true, 2
    near(GameHelper.WorldToScreenPoint(camera, Vector3(1, 1, 0)), Vector3(48, 48, 10))
    equal(GameHelper.WorldToScreenPoint(nil, Vector3.zero), nil)

    local parent = Screens.add(canvas, UI.Image, 16, 16, 32, 32).rectTransform
    near(GameHelper.TranslatePointFromWorldToUI(nil, camera, parent, Vector3(1, 1, 0)), Vector2(16, 16))
    equal(GameHelper.TranslatePointFromWorldToUI(nil, camera, object.transform, Vector3.zero), nil)

    local moved = SceneObject.New("Moved").transform
    moved.position, moved.localScale = Vector3(1, 2, 3), Vector3(2, 2, 2)
    near(GameHelper.MultiplyPoint3x4(moved, Vector3(3, 2, 3)), Vector3(1, 0, 0))

    equal(GameHelper.GetHitPos(Vector2(0, 100), Vector2.right), nil)
    local wall = SceneObject.New("Wall")
    wall.transform.position = Vector3(5, 100, 0)
    wall:AddComponent(Engine.BoxCollider2D)
    near(GameHelper.GetHitPos(Vector2(0, 100), Vector2.right), Vector2(4.5, 100))
    equal(GameHelper.GetScrollWheelAxis(), 0)
    Object.DestroyImmediate(object)
end)

case("transforms are set, reset and emptied", function()
    local object = SceneObject.New("Mover")
    GameHelper.SetObjectLocPos(object, 1, 2, 3)
    GameHelper.SetObjectRotate(object, 0, 200, 0)
    GameHelper.SetObjectScale(object, 2, 2, 2)
    near(object.transform.localPosition, Vector3(1, 2, 3))
    near(object.transform.localEulerAngles, Vector3(0, 200, 0), 1e-3)
    GameHelper.ResetTransform(object.transform, false, true, false)
    near(object.transform.localScale, Vector3.one)
    near(object.transform.localPosition, Vector3(1, 2, 3))
    GameHelper.ResetTransform(object.transform)
    near(object.transform.localPosition, Vector3.zero)
    near(object.transform.localEulerAngles, Vector3.zero)
    GameHelper.SetObjectPos(object, 4, 5, 6)
    near(object.transform.position, Vector3(4, 5, 6))

    local leg = SceneObject.New("Leg", object.transform)
    SceneObject.New("Foot", leg.transform)
    SceneObject.New("Arm", object.transform)
    equal(GameHelper.GetBone(object.transform, "Leg/Foot").name, "Foot")
    equal(GameHelper.GetBone(object.transform, "Tail"), object.transform)
    equal(GameHelper.GetBone(nil, "Tail"), nil)

    local gone = 0
    GameHelper.AddDestoryCall(leg.transform, function() gone = gone + 1 end)
    GameHelper.DestoryAllChild(object.transform)
    equal(object.transform.childCount, 0)
    equal(gone, 1)
    Object.DestroyImmediate(object)
end)

case("angles", function()
    near(GameHelper.AngelToVector(90), Vector3(1, 0, 0))
    near(GameHelper.AngelToVector(0), Vector3(0, 0, 1))
    local angles = {
        { GameHelper.VectorToAngle(Vector3(1, 0, 0)), 90 },
        { GameHelper.VectorToAngle(Vector3(0, 0, -1)), 180 },
        { GameHelper.SignedAngle(Vector3(0, 1, 0), Vector3.zero), 90 },
        { GameHelper.SignedAngle(Vector3(0, 0, 0), Vector3(0, 1, 0)), -90 },
        { GameHelper.SignedAngle(Vector3(3, 0, 0), Vector3(1, 0, 0)), 180 },
    }
    for _, each in ipairs(angles) do
        near(each[1], each[2], 1e-3)
    end
end)

-- Camera 1 sees only its red background; camera 2 clears nothing and adds a green square on the
-- left half.
local function capturingCameras()
    local texture = Engine.Texture2D.New(1, 1)
    texture:SetPixels({ Color.green })
    local square = SceneObject.New("Square")
    square.transform.position, square.transform.localScale = Vector3(-1, 0, 0), Vector3(2, 4, 1)
    square.layer = 5
    square:AddComponent(Engine.SpriteRenderer).sprite =
        Engine.Sprite.Create(texture, Engine.Rect.New(0, 0, 1, 1), Vector2(0.5, 0.5), 1)
    local cameras = {}
    for i = 1, 2 do
        local object = SceneObject.New("Capture")
        object.transform.position = Vector3(0, 0, -10)
        local camera = object:AddComponent(Engine.Camera)
        camera.orthographic, camera.orthographicSize = true, 2
        camera.enabled = false
        cameras[i] = camera
    end
    cameras[1].backgroundColor, cameras[1].cullingMask = Color.red, 0
    cameras[2].clearFlags, cameras[2].cullingMask = Engine.CameraClearFlags.Nothing, 2 ^ 5
    return cameras[1], cameras[2]
end

case("a camera capture draws the cameras over each other and writes JPEG into a folder that is there", function()
    local under, over = capturingCameras()
    local path = Test.scratchDirectory .. "/capture.png"
    local picture = GameHelper.CameraCapture(under, over, nil, Engine.Rect.New(0, 0, 8, 8), path)
    equal(picture.width, 8)
    near(picture:GetPixel(1, 4), Color.green, 0.01)
    near(picture:GetPixel(6, 4), Color.red, 0.01)
    local file = io.open(path, "rb")
    equal(file:read(2), "\255\216")
    file:close()
    equal(under.targetTexture, nil)
    equal(over.targetTexture, nil)

    local alone = GameHelper.CameraCapture(under, nil, nil, Engine.Rect.New(0, 0, 8, 8), path)
    near(alone:GetPixel(1, 4), Color.red, 0.01)

    -- The texture is only as large as the rectangle, so a shifted one is cut at its edge.
    local clipped = GameHelper.CameraCapture(under, over, nil, Engine.Rect.New(2, 4, 8, 8), path)
    equal(clipped.width, 6)
    equal(clipped.height, 4)
    near(clipped:GetPixel(1, 0), Color.green, 0.01)
    near(clipped:GetPixel(5, 0), Color.red, 0.01)

    raises("outside", GameHelper.CameraCapture, under, nil, nil, Engine.Rect.New(8, 0, 8, 8), path)
    -- A folder that is not there is the script's mistake, and is not made.
    local missing = Test.scratchDirectory .. "/Missing"
    raises("Cannot write " .. missing .. "/capture.jpg", GameHelper.CameraCapture, under, nil, nil,
        Engine.Rect.New(0, 0, 8, 8), missing .. "/capture.jpg")
    equal(io.open(missing), nil)
    raises("first camera", GameHelper.CameraCapture, nil, over, nil, Engine.Rect.New(0, 0, 8, 8), path)
end)

case("a counting number ends at start plus end, and stops with its text", function()
    for _, each in ipairs({ { 100, 50, "150" }, { 10, -30, "-20" } }) do
        local text = Screens.add(canvas, UI.Text, 0, 0, 50, 20)
        local tween = GameHelper.DONumber(text, each[1], each[2], 1)
        equal(text.text, tostring(each[1]))
        assert(tween)
        WaitForSeconds(1.1)
        equal(text.text, each[3])
    end
    local halfway = Screens.add(canvas, UI.Text, 0, 0, 50, 20)
    GameHelper.DONumber(halfway, 7, 3, 2):SetEase(Tween.Ease.Linear)
    WaitForSeconds(1.01)
    equal(halfway.text, "8")
    Object.DestroyImmediate(halfway.gameObject)
    waitFrames(2)
    equal(GameHelper.DONumber(nil, 1, 2, 1), nil)
end)
