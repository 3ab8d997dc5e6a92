# Compiler policy for every target: warnings, the hardening Debian builds its packages with, and
# the sanitizers for the tests' second run.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

add_compile_options(-Wall -Wextra -Wpedantic)

if(SHARED_BIRTHDAY_HARDEN)
    # Position-independent executables, a stack protector, fortified libc calls, and relocations
    # made read-only once resolved at start-up; no executable stack.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Fortified calls need the optimiser; under the sanitizers they would go unchecked.
    if(NOT SHARED_BIRTHDAY_SANITIZE)
        add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    add_link_options(LINKER:-z,relro LINKER:-z,now LINKER:-z,noexecstack)
endif()

if(SHARED_BIRTHDAY_SANITIZE)
    # Any report ends the program, so a test that meets one fails.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
