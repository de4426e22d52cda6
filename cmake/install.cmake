# `cmake --install` lays the game out as a Linux program does: the programs in bin/, their content in
# share/velmarto-content/, and a desktop entry with its icons, through which the desktop starts the game and hands it
# the velmarto:// links that are opened anywhere. bin/velmarto-uninstall takes it all away again.
#
# share/velmarto/ is the player's own data folder when the prefix is ~/.local: the install never writes there, so that
# removing the game, by hand or by the uninstaller, never removes the player's progress.
include(GNUInstallDirs)

set(content_destination "${CMAKE_INSTALL_DATADIR}/velmarto-content")
# The installed programs find their content from where they lie, so the prefix may move.
file(RELATIVE_PATH installed_content "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}/${content_destination}")
set_source_files_properties(server/local_server.cpp
    PROPERTIES COMPILE_DEFINITIONS VELMARTO_INSTALLED_CONTENT="${installed_content}")

# Before anything is copied: the desktop entry must be able to name the program, by a full path, as the copies are.
# The prefix is checked as it was given, since making it absolute turns a backslash into a slash, and then as the
# copies will have it, since a relative one takes the working folder in.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmarto\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/desktop/check_prefix.cmake\")
    get_filename_component(CMAKE_INSTALL_PREFIX \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmarto\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/desktop/check_prefix.cmake\")
")

file(RELATIVE_PATH BIN_TO_PREFIX "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_PREFIX}")
set(CONTENT "${content_destination}")
set(DATADIR "${CMAKE_INSTALL_DATADIR}")
configure_file(cmake/desktop/uninstall.sh.in "${PROJECT_BINARY_DIR}/entry/velmarto-uninstall" @ONLY)

install(TARGETS velmarto velmarto-server RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(PROGRAMS "${PROJECT_BINARY_DIR}/entry/velmarto-uninstall" DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_BINARY_DIR}/builtin" "${PROJECT_BINARY_DIR}/cdn" DESTINATION "${content_destination}")
install(DIRECTORY "${PROJECT_BINARY_DIR}/desktop/icons" DESTINATION "${CMAKE_INSTALL_DATADIR}")

# The entry names the installed program by its full path, which only the install step knows (`--prefix`).
install(CODE "
    set(entry_template \"${PROJECT_SOURCE_DIR}/cmake/desktop/app.desktop.in\")
    set(entry_file \"${PROJECT_BINARY_DIR}/entry/${VELMARTO_APP_ID}.desktop\")
    set(program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velmarto\")
    set(VELMARTO_APP_ID ${VELMARTO_APP_ID})
    include(\"${PROJECT_SOURCE_DIR}/cmake/desktop/entry.cmake\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
        TYPE FILE FILES \"\${entry_file}\")
")

# Last, so that it lists everything above.
install(CODE "
    set(list_file \"${PROJECT_BINARY_DIR}/entry/installed-files\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/desktop/installed_files.cmake\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${content_destination}\" TYPE FILE FILES \"\${list_file}\")
")

# What a package's trigger would do: tell the desktop which program takes velmarto:// links. A staged install (DESTDIR)
# leaves it to the package.
install(CODE "
    find_program(update_desktop_database update-desktop-database)
    if(update_desktop_database AND \"\$ENV{DESTDIR}\" STREQUAL \"\")
        execute_process(COMMAND \"\${update_desktop_database}\" --quiet
            \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    endif()
")
