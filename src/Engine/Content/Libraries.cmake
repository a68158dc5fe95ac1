use_packages(${LAYER} libzip stb)
