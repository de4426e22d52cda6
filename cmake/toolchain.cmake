# GCC 12 destroys the temporaries of a suspending expression twice, and the game is full of coroutines.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Velmarto needs clang 19 or later. Configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# Judgement windows and sliders depend on the rounding of each float operation, so none may be fused.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off -pthread)
# libstdc++ 12 trips over its own deprecations inside std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold)

if(VELMARTO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# One precompiled header, of system headers only, serves every target.
set(VELMARTO_PRECOMPILED
    <algorithm> <array> <atomic> <chrono> <cmath> <concepts> <coroutine> <cstdint> <cstring> <deque> <filesystem>
    <functional> <limits> <map> <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept> <string>
    <string_view> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp> <tsl/ordered_map.h> <tsl/ordered_set.h>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT "${PROJECT_BINARY_DIR}/empty.cpp")
target_precompile_headers(precompiled PRIVATE ${VELMARTO_PRECOMPILED})

# ccache shares objects between checkouts. The precompiled header holds absolute paths, so it is built without ccache
# and stands in the cache's keys by the checksum file written here.
find_program(CCACHE ccache)
if(CCACHE)
    execute_process(COMMAND dpkg-query --show libstdc++-12-dev libglm-dev nlohmann-json3-dev libtsl-ordered-map-dev
        OUTPUT_VARIABLE header_versions ERROR_QUIET)
    file(CONFIGURE OUTPUT CMakeFiles/precompiled.dir/cmake_pch.hxx.pch.sum
        CONTENT "${VELMARTO_PRECOMPILED}\n${header_versions}")
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
    add_compile_options(-fdebug-compilation-dir=.)
endif()
