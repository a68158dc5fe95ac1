use_packages(${LAYER} libcurl)
