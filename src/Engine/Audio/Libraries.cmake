use_packages(${LAYER} openal stb)
