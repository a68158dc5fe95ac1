# Every file that binds includes the Lua headers. The library is linked statically, which saves
# each call into it a jump.
pkg_check_modules(luajit REQUIRED QUIET luajit)
find_library(LUAJIT_ARCHIVE libluajit-5.1.a REQUIRED)
target_include_directories(${LAYER} SYSTEM PUBLIC ${luajit_INCLUDE_DIRS})
target_link_libraries(${LAYER} PUBLIC ${LUAJIT_ARCHIVE} ${CMAKE_DL_LIBS})
