find_package(PkgConfig REQUIRED)

# Makes a library of everything under src/<name>, on top of the layer added before it. A folder
# names the libraries that it needs in a Libraries.cmake of its own.
#
# Layers are object libraries, not archives: a class that only content names has no caller, and a
# linker would leave it out.
function(add_layer name)
    set(folder ${CMAKE_SOURCE_DIR}/src/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${TOP_LAYER})
    # Only a direct link brings a library's objects, so each layer passes those below it on.
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${LAYERS})

    set(LAYER ${name})
    file(GLOB_RECURSE needs CONFIGURE_DEPENDS ${folder}/Libraries.cmake)
    foreach(need IN LISTS needs)
        include(${need})
    endforeach()

    set(TOP_LAYER ${name} PARENT_SCOPE)
    set(LAYERS ${LAYERS} ${name} PARENT_SCOPE)
endfunction()

# Links `target` against pkg-config modules. Their flags reach only the given sources (by default
# those of the calling folder), so that a new library does not recompile the whole layer.
function(use_packages target)
    cmake_parse_arguments(PARSE_ARGV 1 use "" "" SOURCES)
    if(NOT use_SOURCES)
        file(GLOB_RECURSE use_SOURCES ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
    endif()
    foreach(package IN LISTS use_UNPARSED_ARGUMENTS)
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        list(TRANSFORM ${package}_CFLAGS REPLACE "^-I" "-isystem" OUTPUT_VARIABLE flags)
        set_property(SOURCE ${use_SOURCES} APPEND PROPERTY COMPILE_OPTIONS ${flags})
        target_link_libraries(${target} PUBLIC ${${package}_LINK_LIBRARIES})
    endforeach()
endfunction()
