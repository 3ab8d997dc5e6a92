# Compiler policy for every target: warnings, the hardening Debian builds its packages with, and
# the sanitizers for the tests' second run.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

add_compile_options(-Wall -Wextra -Wpedantic)

# The hardening Debian builds its own packages with on this release and processor, as
# dpkg-buildflags gives it with every hardening feature on; without dpkg-buildflags, Debian 12's.
# What only the optimiser, the debugger or reproducible builds want is left to the build type.
function(debian_hardening_flags compile_variable definitions_variable link_variable)
    set(compile -fstack-protector-strong -Wformat -Werror=format-security)
    set(definitions _FORTIFY_SOURCE=2)
    set(link LINKER:-z,relro LINKER:-z,now)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags)
    mark_as_advanced(DPKG_BUILDFLAGS)
    if(DPKG_BUILDFLAGS)
        foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
            execute_process(
                COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
                OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
            separate_arguments(flags UNIX_COMMAND "${flags}")
            set(${kind} ${flags})
        endforeach()
        list(FILTER CXXFLAGS INCLUDE REGEX
            "^-(fstack-protector|fstack-clash-protection|fcf-protection|mbranch-protection|Wformat|Werror=format-security)")
        set(compile ${CXXFLAGS})
        list(FILTER CPPFLAGS INCLUDE REGEX "^-D_FORTIFY_SOURCE=")
        list(TRANSFORM CPPFLAGS REPLACE "^-D" "")
        set(definitions ${CPPFLAGS})
        # PIE comes from CMake's own switch below, which also knows when to leave it out.
        list(FILTER LDFLAGS INCLUDE REGEX "^-Wl,-z,")
        list(TRANSFORM LDFLAGS REPLACE "^-Wl," "LINKER:")
        set(link ${LDFLAGS})
    endif()
    set(${compile_variable} ${compile} PARENT_SCOPE)
    set(${definitions_variable} ${definitions} PARENT_SCOPE)
    set(${link_variable} ${link} PARENT_SCOPE)
endfunction()

if(SHARED_BIRTHDAY_HARDEN)
    # Position-independent executables, a stack protector, fortified libc calls, and relocations
    # made read-only once resolved at start-up, with what else the release adds; no executable
    # stack.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    debian_hardening_flags(hardening_compile hardening_definitions hardening_link)
    add_compile_options(${hardening_compile})
    # Fortified calls need the optimiser; under the sanitizers they would go unchecked.
    if(NOT SHARED_BIRTHDAY_SANITIZE)
        add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:${hardening_definitions}>)
    endif()
    add_link_options(${hardening_link} LINKER:-z,noexecstack)
    # For the hardening test: what the programs are built with.
    string(JOIN " " SHARED_BIRTHDAY_HARDENING_FLAGS ${hardening_compile})
endif()

if(SHARED_BIRTHDAY_SANITIZE)
    # Any report ends the program, so a test that meets one fails.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
