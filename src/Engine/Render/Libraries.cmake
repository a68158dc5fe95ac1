use_packages(${LAYER} glesv2 sdl2 stb)
