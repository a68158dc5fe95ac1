# Every tests/scripts/**/*Test.lua is a test of this program.
file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/scripts
    ${CMAKE_SOURCE_DIR}/tests/scripts/*Test.lua)
list(JOIN scripts " " scripts)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/ScriptTests.cpp
    PROPERTY COMPILE_DEFINITIONS SCRIPT_TESTS="${scripts}")
