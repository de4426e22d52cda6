# Writes the desktop entry `entry_file` from `entry_template` for the installed `program`; run by the install step.

include("${CMAKE_CURRENT_LIST_DIR}/check_prefix.cmake")
# Quotes only where the path needs them, since the simplest launchers split the key at blanks and take it as it is.
if(program MATCHES "[ \t'><~|&;*?#()]")
    set(VELMARTO_PROGRAM "\"${program}\"")
else()
    set(VELMARTO_PROGRAM "${program}")
endif()
configure_file("${entry_template}" "${entry_file}" @ONLY)
