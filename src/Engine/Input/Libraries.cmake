use_packages(${LAYER} sdl2)
