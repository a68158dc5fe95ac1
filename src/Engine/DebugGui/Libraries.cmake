use_packages(${LAYER} imgui)
