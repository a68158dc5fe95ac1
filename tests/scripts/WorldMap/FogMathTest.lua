local SceneObject = Engine.SceneObject

-- The sRGB curve at the steps of the encoding: 0.2, 0.4 and 0.6.
local gamma = { [0] = 0, 0.4845, 0.6652, 0.7977 }

-- A grid of `columns` by `rows` cells, each 9 by 9 units, on a quad with a material of its own.
local function newFog(columns, rows)
    local quad = SceneObject.New("Fog")
    quad:AddComponent(Engine.MeshFilter)
    quad:AddComponent(Engine.MeshRenderer).sharedMaterial = Engine.Material.New(Engine.Shader.Find("Unlit"))
    local fog = quad:AddComponent(FogMath)
    fog.gridCountX, fog.gridCountY, fog.gridW, fog.gridH = columns, rows, 9, 9
    return fog, quad:GetComponent(Engine.MeshRenderer).material
end

local function nearColor(actual, expected)
    for _, channel in ipairs({ "r", "g", "b", "a" }) do
        near(actual[channel], expected[channel], 0.002)
    end
end

case("cells go row by row, clamped into the grid, and back", function()
    local fog = newFog(6, 4)
    for y = 0, 3 do
        for x = 0, 5 do
            local index = fog:GridXY2Index(x, y)
            equal(index, x + y * 6)
            equal(fog:Index2GridXY(index), Vector2(x, y))
        end
    end
    equal(fog:GridXY2Index(-3, 9), 18)
    equal(fog:Pos2GridXY(Vector3(-5, 0, 45)), Vector2(-1, 5))
    equal(fog:Index2Pos(7), Vector3(13.5, 7, 13.5))
    equal(fog:Pos2Index(Vector3(1e30, 0, -1e30)), 5)
    equal(fog:Pos2GridXY(Vector3(0 / 0, 0, 1e30)), Vector2(0, 2 ^ 31))
    assert(fog:IsValidGrid(5, 3) and not fog:IsValidGrid(6, 0) and not fog:IsValidGrid(0, -1))
end)

case("each index list is one list, and a cell on the border repeats its neighbours", function()
    local fog = newFog(6, 4)
    local one = fog:Pos1Index(Vector3(10, 0, 10))
    equal(items(one), "7")
    equal(fog:Pos1Index(Vector3(0, 0, 0)), one)
    equal(items(one), "0")
    equal(items(fog:Pos9Index(Vector3(1, 0, 1))), "0 0 6 0 0 6 1 1 7")
end)

case("a position near a side or a corner of its cell touches the cells beyond it", function()
    -- Each side is cut in thirds of 3 units; cell (2, 1) starts at (18, 9).
    local fog = newFog(6, 4)
    equal(items(fog:PosAllotIndex(Vector3(19, 0, 10))), "1 7 2 8")
    equal(items(fog:PosAllotIndex(Vector3(21, 0, 12))), "1 7 2 8")
    equal(items(fog:PosAllotIndex(Vector3(21, 0, 13))), "7 8")
    equal(items(fog:PosAllotIndex(Vector3(22, 0, 13))), "8")
    equal(items(fog:PosAllotIndex(Vector3(24, 0, 15))), "8")
    equal(items(fog:PosAllotIndex(Vector3(26.5, 0, 13))), "8 9")
    equal(items(fog:PosAllotIndex(Vector3(26.5, 0, 17.5))), "8 14 9 15")
    equal(items(fog:PosAllotIndex(Vector3(1, 0, 1))), "0 0 0 0")
end)

case("masks tell the open neighbours of a fogged cell, and a corner only beside no open edge", function()
    local fog = newFog(8, 4)
    -- (1, 1) is fogged among four open cells; (5, 1) has only (6, 2), diagonally.
    fog:InitGridData({ fog:GridXY2Index(1, 2), fog:GridXY2Index(1, 0), fog:GridXY2Index(0, 1),
        fog:GridXY2Index(2, 1), fog:GridXY2Index(6, 2) })
    equal(fog:GetNeighborMaskValue(1, 1, false), 15)
    equal(fog:GetNeighborMaskAngleValue(1, 1, false), 0)
    nearColor(fog:GetGridColor(1, 1), Color(gamma[3], gamma[3], 0, 0))
    equal(fog:GetNeighborMaskValue(5, 1, false), 0)
    equal(fog:GetNeighborMaskAngleValue(5, 1, false), 2)
    nearColor(fog:GetGridColor(5, 1), Color(0, 0, gamma[2], 0))
    -- An open cell, and one on the border, whose neighbours outside are fogged.
    equal(fog:GetNeighborMaskValue(1, 2, false), -1)
    equal(fog:GetNeighborMaskValue(1, 2, true), 0)
    equal(fog:GetGridColor(1, 2), Color(1, 1, 1, 1))
    equal(fog:GetNeighborMaskValue(0, 0, false), 9)
    equal(fog:GetNeighborMaskAngleValue(7, 3, false), 4)
    nearColor(FogMath._GetColorByNeighborValue(6, 9), Color(gamma[2], gamma[1], gamma[1], 0.4))
    near(FogMath.EncodeUV, 0.2, 1e-7)
    raises("", function() FogMath.EncodeUV = 1 end)
    assert(fog:GetGridState(1, 2) and not fog:GetGridState(1, 1) and fog:CheckInSpecialGrids(10))
end)

case("a rectangle covers the grid and its ring, and moves the quad over it", function()
    local fog, material = newFog(8, 4)
    fog:InitGridData({ fog:GridXY2Index(0, 1), fog:GridXY2Index(7, 3) })
    fog:AddSelectGridData({ 1 })
    equal(fog:CheckInSpecialGrids(8), true)
    fog:InitAllGridsColor()
    fog:AddSelectGridData({ fog:GridXY2Index(0, 1), 3, 3 })
    fog:UpdateFogRect(-1, 8, -1, 4)
    equal(material:GetFloat("_FogTile_W"), 10)
    equal(material:GetFloat("_FogTile_H"), 6)
    equal(material:GetTextureScale("_BaseTex"), Vector2(10, 6))
    equal(fog.transform.position, Vector3(36, 7, 18))
    equal(fog.transform.localScale, Vector3(90, 0.1, 54))

    -- Pixel (x, y) is cell (x - 1, y - 1).
    local mask, selected = material:GetTexture("_MaskBaseTex"), material:GetTexture("_MaskSelectedTex")
    equal(mask.width * 10 + mask.height, 106)
    equal(mask.filterMode, Engine.FilterMode.Point)
    equal(selected.filterMode, Engine.FilterMode.Bilinear)
    nearColor(mask:GetPixel(0, 2), Color(gamma[1], 0, 0, 0))
    nearColor(mask:GetPixel(1, 2), Color(1, 1, 1, 1))
    nearColor(mask:GetPixel(9, 5), Color(0, 0, 0, 0.2))
    nearColor(mask:GetPixel(0, 0), Color(0, 0, 0, 0))
    nearColor(selected:GetPixel(1, 2), Color(1, 1, 1, 1))
    nearColor(selected:GetPixel(4, 1), Color(1, 1, 1, 1))
    nearColor(selected:GetPixel(0, 2), Color(0, 0, 0, 0))

    fog:UpdateFogRect(-2, 1, -2, 1)
    nearColor(material:GetTexture("_MaskBaseTex"):GetPixel(0, 0), Color(0, 0, 0, 0))
    nearColor(material:GetTexture("_MaskBaseTex"):GetPixel(1, 3), Color(gamma[1], 0, 0, 0))
end)

case("a rectangle of the last size keeps both textures, and a larger one resizes them", function()
    local fog, material = newFog(80, 80)
    fog:InitAllGridsColor()
    fog:UpdateFogRect(0, 9, 0, 9)
    local mask = material:GetTexture("_MaskBaseTex")
    fog:UpdateFogRect(30, 39, 40, 49)
    equal(material:GetTexture("_MaskBaseTex"), mask)
    fog:UpdateFogRect(-1, 80, -1, 80)
    equal(material:GetTexture("_MaskBaseTex"), mask)
    equal(mask.width, 82)
end)

case("cells that open after the colours were kept show at once", function()
    local fog, material = newFog(4, 4)
    fog:AddGridData({ 5 })
    equal(fog:CheckInSpecialGrids(5), false)
    fog:InitAllGridsColor()
    fog:UpdateFogRect(0, 3, 0, 3)
    fog:InitGridData({ fog:GridXY2Index(2, 1) })
    fog:UpdateFogRect(0, 3, 0, 3)
    -- Right of (1, 1), left of (3, 1).
    nearColor(material:GetTexture("_MaskBaseTex"):GetPixel(1, 1), Color(gamma[1], 0, 0, 0))
    nearColor(material:GetTexture("_MaskBaseTex"):GetPixel(3, 1), Color(gamma[2], 0, 0, 0))
    fog:RemoveGridData({ fog:GridXY2Index(2, 1) })
    fog:UpdateFogRect(0, 3, 0, 3)
    nearColor(material:GetTexture("_MaskBaseTex"):GetPixel(1, 1), Color(0, 0, 0, 0))
end)

case("nonsense from a script raises an error, and nothing divides by zero", function()
    local fog = newFog(4, 4)
    fog.gridCountX = 0
    for _, call in ipairs({
        function() fog:GridXY2Index(1, 1) end, function() fog:Index2GridXY(3) end,
        function() fog:Index2Pos(3) end, function() fog:Pos2Index(Vector3.zero) end,
        function() fog:Pos9Index(Vector3.zero) end, function() fog:PosAllotIndex(Vector3.zero) end,
        function() fog:InitAllGridsColor() end, function() fog:InitGridData({ 1 }) end,
        function() fog:UpdateFogRect(0, 1, 0, 1) end,
    }) do
        raises("at least one", call)
    end
    fog.gridCountX, fog.gridCountY = 2 ^ 31 - 1, 2
    raises("at most", fog.InitAllGridsColor, fog)
    fog.gridCountX, fog.gridCountY = 4, 4

    raises("needs 4 colours", fog.SetMaterailTextrue, fog, 2, 2, { Color.red }, { Color.red })
    raises("needs 4 colours", fog.SetMaterailTextrue, fog, 2, 2, { Color.red, Color.red, Color.red, Color.red }, {})
    raises("from 1", fog.SetMaterailTextrue, fog, 0, 1, {}, {})
    raises("from 1", fog.SetMaterailTextrue, fog, -1, -1, {}, {})
    raises("from 1", fog.UpdateFogRect, fog, 3, 1, 0, 0)
    raises("from 1", fog.UpdateFogRect, fog, 0, 9000, 0, 0)
    raises("from 1", fog.UpdateFogRect, fog, -2 ^ 31, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 31 - 1)
    fog:SetMaterailData(2, 2, { 1 }, {})
    fog:InitGridData({ -5, 2 ^ 31 - 1, -2 ^ 31 })
    assert(fog:CheckInSpecialGrids(-5) and fog:CheckInSpecialGrids(2 ^ 31 - 1))
    fog.gridAllot = 0
    equal(items(fog:PosAllotIndex(Vector3(1, 0, 1))), "0 0 0 0")
    fog.gridW = 0
    equal(fog:Pos2Index(Vector3(5, 0, 5)), 3)
end)
