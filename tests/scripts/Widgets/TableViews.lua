-- What the tests of table views are built with: a list on an overlay canvas, whose cells are
-- packed templates with one coloured child.
local Screens = require("UI.Screens")
local SceneObject, UI = Engine.SceneObject, Engine.UI
local TableViews = {}

local function template(width, height, extra)
    return ([[{"components": [{"type": "RectTransform", "sizeDelta": [%d, %d]}%s],
        "children": [{"name": "Face", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "color": "#4080c0"}, {"type": "CanvasGroup"}]}]}]]):format(width, height,
        extra or "")
end

TableViews.resources = useResources {
    ["Assets/UI/Row.prefab"] = template(100, 20),
    ["Assets/UI/Tile.prefab"] = template(30, 20),
    ["Assets/UI/Popping.prefab"] = template(100, 20,
        [[, {"type": "Animation", "playAutomatically": false, "clips": ["Assets/UI/pop.anim"]}]]),
    ["Assets/UI/pop.anim"] = [[{"tracks": [
        {"path": "Face", "localPosition": [ [0, [0, 0, 0] ], [0.2, [10, 0, 0] ] ]}]}]],
}

-- A list of `count` rows, 100 by 100 from the screen's bottom left unless told otherwise, that
-- scrolls along one axis and only when told to. It is not reloaded yet.
function TableViews.new(count, options)
    options = options or {}
    local canvas = Screens.canvas()
    local view = Screens.add(canvas, UIExpand.TableView, options.x or 0, options.y or 0,
        options.width or 100, options.height or 100)
    view.gameObject:AddComponent(UI.RectClip)
    view.horizontal, view.vertical = options.horizontal or false, not options.horizontal
    view.inertia, view.movementType = false, UI.ScrollMovement.Unrestricted
    local content = SceneObject.New("Content", view.transform):AddComponent(Engine.RectTransform)
    view.content = content
    view.cellAssetPath = options.path or "Assets/UI/Row.prefab"
    view.numOfCell = count
    return view, content
end

-- The indices of the live cells, in list order.
function TableViews.live(view)
    local cells, indices = view:GetAllUsedCells(), {}
    for i = 0, cells.Count - 1 do
        indices[#indices + 1] = cells[i]:GetIndex()
    end
    return table.concat(indices, " ")
end

-- Whether every live cell stands where its index says, and shows.
function TableViews.placed(view)
    local cells = view:GetAllUsedCells()
    for i = 0, cells.Count - 1 do
        local cell = cells[i]
        local at = cell._rectTransform.anchoredPosition
        if (at - view:OffsetFromIndex(cell:GetIndex())).magnitude > 1e-3 then
            return false, ("cell %d stands at %s"):format(cell:GetIndex(), tostring(at))
        end
        if cell.gameObject:GetComponent(Engine.CanvasGroup).alpha ~= 1 then
            return false, ("cell %d is hidden"):format(cell:GetIndex())
        end
    end
    return true
end

function TableViews.face(cell)
    return cell.transform:GetChild(0)
end

-- Moves the content, and lets the view hear of it.
function TableViews.scrollTo(view, y)
    view.content.anchoredPosition = Vector2(view.content.anchoredPosition.x, y)
    waitFrames(1)
end

function TableViews.waitSeconds(seconds)
    local until_ = Engine.Time.unscaledTime + seconds
    waitUntil(function() return Engine.Time.unscaledTime >= until_ end)
end

return TableViews
