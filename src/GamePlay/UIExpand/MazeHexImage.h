#pragma once

#include "Engine/UI/Image.h"

/// An image of the maze's cells, drawn with the maze's own shader, which cuts the picture to a
/// hexagon; a material that is set on it holds over that. A component of the scene, on the main
/// thread.
class MazeHexImage : public Image {
    DECLARE_TYPE(MazeHexImage, Image)

public:
    /// Made once, on the first read. Without the shader the image draws as any other.
    const Ref<Material>& GetMaterial() const override;

protected:
    /// Also gives each vertex its place across the rectangle, 0 to 1, as its second coordinates:
    /// the hexagon is cut from those, whatever part of a sheet the sprite takes.
    void OnPopulateMesh(MeshBuilder& builder) override;

private:
    mutable Ref<Material> hexMaterial;
};
