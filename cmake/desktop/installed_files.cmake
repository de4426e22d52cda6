# Writes `list_file`: what this install has put under its prefix so far, one path a line and relative to the prefix,
# for velmarto-uninstall to remove. Run by the install step, last.

set(listed "")
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    # A staged install (DESTDIR) lists the paths of the final place, though some versions of CMake list the stage's.
    set(below "")
    foreach(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/" "${CMAKE_INSTALL_PREFIX}/")
        string(LENGTH "${root}" root_length)
        string(SUBSTRING "${file}" 0 ${root_length} start)
        if(below STREQUAL "" AND start STREQUAL root)
            string(SUBSTRING "${file}" ${root_length} -1 below)
        endif()
    endforeach()
    if(below STREQUAL "")
        message(FATAL_ERROR "Installed outside the prefix: ${file}")
    endif()
    string(APPEND listed "${below}\n")
endforeach()
file(WRITE "${list_file}" "${listed}")
