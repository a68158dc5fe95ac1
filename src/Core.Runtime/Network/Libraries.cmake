use_packages(${LAYER} pugixml)
