# Sets `out` to every source below the given folders of the project, a program's main.cpp aside.
function(velmarto_sources out)
    list(TRANSFORM ARGN REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} "${PROJECT_BINARY_DIR}/empty.cpp" PARENT_SCOPE)
endfunction()

# A static library of the sources below FOLDERS.
function(velmarto_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS")
    velmarto_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# The next layer of src/: a library that builds on the layer declared before it and privately on USES.
function(velmarto_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
    list(TRANSFORM arg_FOLDERS PREPEND "src/")
    velmarto_library(${name} FOLDERS ${arg_FOLDERS})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${VELMARTO_TOP_LAYER} PRIVATE ${arg_USES})
    set(VELMARTO_TOP_LAYER ${name} PARENT_SCOPE)
endfunction()

function(velmarto_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
