# Writes the desktop entry `entry_file` from `entry_template` for the installed `program`; run by the install step.

# Within the quotes of an Exec key these would need two rounds of escaping, and a prefix has no reason to hold them.
if(program MATCHES "[\"`$\\\\%\n]")
    message(FATAL_ERROR "The desktop entry cannot name a program whose path holds \" ` $ \\ % or a line break: ${program}")
endif()
# Quotes only where the path needs them, since the simplest launchers split the key at blanks and take it as it is.
if(program MATCHES "[ \t'><~|&;*?#()]")
    set(VELMARTO_PROGRAM "\"${program}\"")
else()
    set(VELMARTO_PROGRAM "${program}")
endif()
configure_file("${entry_template}" "${entry_file}" @ONLY)
