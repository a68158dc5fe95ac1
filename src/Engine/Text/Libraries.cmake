use_packages(${LAYER} freetype2)
