# Finds FLINT, with the ball arithmetic of Arb, and defines the target FLINT::FLINT.
#
# FLINT 3 holds Arb itself (its headers are flint/arb.h and so on, its one library libflint);
# with FLINT 2, Arb is a library of its own (arb.h, libflint-arb or libarb), which the target
# then brings in too. Sets FLINT_FOUND and FLINT_VERSION. Neither ships a CMake package in Debian.
find_path(FLINT_INCLUDE_DIR flint/flint.h)
find_library(FLINT_LIBRARY flint)
find_library(FLINT_GMP_LIBRARY gmp)

set(FLINT_VERSION)
if(FLINT_INCLUDE_DIR)
    file(STRINGS ${FLINT_INCLUDE_DIR}/flint/flint.h version_lines
        REGEX "^#define __FLINT_VERSION(_MINOR|_PATCHLEVEL)? +[0-9]+")
    foreach(part VERSION VERSION_MINOR VERSION_PATCHLEVEL)
        string(REGEX MATCH "__FLINT_${part} +([0-9]+)" _ "${version_lines}")
        list(APPEND FLINT_VERSION ${CMAKE_MATCH_1})
    endforeach()
    list(JOIN FLINT_VERSION . FLINT_VERSION)
endif()

set(flint_required FLINT_LIBRARY FLINT_INCLUDE_DIR FLINT_GMP_LIBRARY)
if(FLINT_VERSION VERSION_LESS 3)
    find_path(FLINT_ARB_INCLUDE_DIR arb.h)
    find_library(FLINT_ARB_LIBRARY NAMES flint-arb arb)
    list(APPEND flint_required FLINT_ARB_LIBRARY FLINT_ARB_INCLUDE_DIR)
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(FLINT REQUIRED_VARS ${flint_required} VERSION_VAR FLINT_VERSION)

if(FLINT_FOUND AND NOT TARGET FLINT::FLINT)
    add_library(FLINT::FLINT UNKNOWN IMPORTED)
    set_target_properties(FLINT::FLINT PROPERTIES
        IMPORTED_LOCATION ${FLINT_LIBRARY}
        INTERFACE_INCLUDE_DIRECTORIES "${FLINT_INCLUDE_DIR};${FLINT_ARB_INCLUDE_DIR}"
        INTERFACE_LINK_LIBRARIES "${FLINT_ARB_LIBRARY};${FLINT_GMP_LIBRARY}")
endif()
mark_as_advanced(FLINT_INCLUDE_DIR FLINT_LIBRARY FLINT_GMP_LIBRARY FLINT_ARB_INCLUDE_DIR
    FLINT_ARB_LIBRARY)
