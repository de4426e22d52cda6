# Stops the install when the desktop entry could not name `program`; run by the install step before anything is copied,
# so that a refused prefix is left as it was.

# Within the quotes of an Exec key these would need two rounds of escaping, and a prefix has no reason to hold them.
if(program MATCHES "[\"`$\\\\%\n]")
    message(FATAL_ERROR
        "The desktop entry cannot name a program whose path holds \" ` $ \\ % or a line break: ${program}")
endif()
