# What a distributor sets (the desktop id and the two web addresses) and the rest of the
# programs' build-time strings, checked and written into one generated header,
# config-shared-birthday.h, which the target shared-birthday-config puts on the include path.

set(SHARED_BIRTHDAY_APP_ID "org.example.SharedBirthday"
    CACHE STRING "Reverse-DNS id of the desktop entry, the icon and the software-centre entry")
set(SHARED_BIRTHDAY_HOME_PAGE "${PROJECT_HOMEPAGE_URL}"
    CACHE STRING "The maker's home page, opened by a click on the credit line")
set(SHARED_BIRTHDAY_LEAP_YEAR_PAGE "${PROJECT_HOMEPAGE_URL}leap-years.html"
    CACHE STRING "Web page on the leap-year case, named in the explanation")

set(SHARED_BIRTHDAY_MAKER "Shared Birthday Developers")
set(SHARED_BIRTHDAY_MAINTAINER "${SHARED_BIRTHDAY_MAKER} <maintainers@example.org>")
set(SHARED_BIRTHDAY_SCREENSHOT "${PROJECT_HOMEPAGE_URL}screenshot.png")
string(SUBSTRING "${SHARED_BIRTHDAY_RELEASE_DATE}" 0 4 SHARED_BIRTHDAY_CREDIT_YEAR)

foreach(address SHARED_BIRTHDAY_HOME_PAGE SHARED_BIRTHDAY_LEAP_YEAR_PAGE)
    # The desktop hands the address to a browser, so it must be a plain web address.
    if(NOT ${address} MATCHES "^https?://[^ \t\r\n\"'\\\\]+$")
        message(FATAL_ERROR "${address} must be an http or https address, not '${${address}}'")
    endif()
endforeach()
# The id names installed files, so it may not reach outside their folders.
if(NOT SHARED_BIRTHDAY_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_-]*(\\.[A-Za-z_][A-Za-z0-9_-]*)+$")
    message(FATAL_ERROR "SHARED_BIRTHDAY_APP_ID must be a reverse-DNS name such as "
        "org.example.SharedBirthday, not '${SHARED_BIRTHDAY_APP_ID}'")
endif()

# The explorer is a program of its own on the desktop, with the window's icon.
set(SHARED_BIRTHDAY_EXPLORER_ID "${SHARED_BIRTHDAY_APP_ID}.Explorer")

# Each string reaches the header as a C++ string literal, whatever it holds.
foreach(name VERSION APP_ID EXPLORER_ID MAKER HOME_PAGE LEAP_YEAR_PAGE)
    if(name STREQUAL VERSION)
        set(text "${PROJECT_VERSION}")
    else()
        set(text "${SHARED_BIRTHDAY_${name}}")
    endif()
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    set(${name}_LITERAL "\"${text}\"")
endforeach()

set(config_dir ${PROJECT_BINARY_DIR}/config)
configure_file(${PROJECT_SOURCE_DIR}/config-shared-birthday.h.in
    ${config_dir}/config-shared-birthday.h @ONLY)
add_library(shared-birthday-config INTERFACE)
target_include_directories(shared-birthday-config INTERFACE ${config_dir})
