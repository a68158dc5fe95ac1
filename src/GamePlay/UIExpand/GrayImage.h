#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace UIExpand {

// Images and texts that a grey group tints. They draw as their bases do: grey is a black tint,
// which the default UI shader turns into a greyscale picture.

/// An image that a grey group tints. A component of the scene, on the main thread.
class GrayImage : public Image {
    DECLARE_TYPE(GrayImage, Image)
};

/// A text that a grey group tints. A component of the scene, on the main thread.
class GrayText : public Text {
    DECLARE_TYPE(GrayText, Text)
};

} // namespace UIExpand
