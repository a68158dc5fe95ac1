use_packages(${TESTS} openal)
