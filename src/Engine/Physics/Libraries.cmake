use_packages(${LAYER} bullet-float64)
