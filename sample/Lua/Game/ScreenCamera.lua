-- The camera of the roster's screen. It draws nothing: the screens lie on the overlay canvas. But
-- the widgets that convert between the world, the screen and a canvas ask for a main camera, and
-- the hint's mask for the camera of its canvas; this one sees the overlay's units as the screen's
-- pixels, so that every such conversion gives back what it was given. It is a child of the screen,
-- so that it is the main camera exactly while the screen shows.
local SceneObject = Engine.SceneObject

local ScreenCamera = {}
local camera, width, height

-- Keeps the camera over the whole screen, after a change of the window's size too.
function ScreenCamera.Fit()
    if Engine.Screen.width == width and Engine.Screen.height == height then
        return camera
    end
    width, height = Engine.Screen.width, Engine.Screen.height
    camera.orthographicSize = height / 2
    camera.transform.position = Vector3(width / 2, height / 2, -100)
    camera.transform.rotation = Quaternion.identity
    return camera
end

function ScreenCamera.Open(screen)
    local object = SceneObject.New("ScreenCamera", screen)
    object.tag = "MainCamera"
    camera = object:AddComponent(Engine.Camera)
    camera.orthographic, camera.cullingMask = true, 0
    camera.clearFlags = Engine.CameraClearFlags.Nothing
    camera.nearClipPlane, camera.farClipPlane = 1, 1000
    width = nil
    return ScreenCamera.Fit()
end

return ScreenCamera
