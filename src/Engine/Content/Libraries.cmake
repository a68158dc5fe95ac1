use_packages(${LAYER} libzip)
