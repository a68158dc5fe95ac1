use_packages(${LAYER} protobuf)

# Debian's static builds of the Lua modules.
foreach(module cjson socket mime)
    find_library(LUA_${module}_ARCHIVE liblua5.1-${module}.a REQUIRED)
    target_link_libraries(${LAYER} PUBLIC ${LUA_${module}_ARCHIVE})
endforeach()
