# The target `content` turns assets/ into cdn/ and builtin/, beside the programs, and desktop/ for installing.

# Debian's interpreter, since it is the one that sees the python3-* packages.
set(VELMARTO_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that runs the content tool")

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*" "${PROJECT_SOURCE_DIR}/tools/*.py")

# The list is an input too, so that removing a source also removes what was made of it.
file(CONFIGURE OUTPUT content.sources CONTENT "${content_sources}")

add_custom_command(OUTPUT content.stamp
    COMMAND "${VELMARTO_PYTHON}" -B -m content --assets "${PROJECT_SOURCE_DIR}/assets" --out "${PROJECT_BINARY_DIR}"
        --app-id "${VELMARTO_APP_ID}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${PROJECT_BINARY_DIR}/content.stamp"
    DEPENDS ${content_sources} "${PROJECT_BINARY_DIR}/content.sources"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/tools"
    COMMENT "Building the content"
    VERBATIM)
add_custom_target(content ALL DEPENDS content.stamp)
