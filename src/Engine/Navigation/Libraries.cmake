# Debian ships no pkg-config module for these.
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
target_link_libraries(${LAYER} PUBLIC ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
