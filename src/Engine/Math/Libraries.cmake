use_packages(${LAYER} nanoflann SOURCES ${CMAKE_CURRENT_LIST_DIR}/KdTree2.cpp)
