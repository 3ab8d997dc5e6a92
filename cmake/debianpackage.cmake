# `cpack -G DEB` in the build folder makes a Debian package of exactly what `cmake --install`
# puts in place, under /usr.
set(CPACK_GENERATOR DEB)

# Debian's tools want a changelog beside the licence, dated in RFC 5322 form.
execute_process(COMMAND env LC_ALL=C date -u -R -d "${SHARED_BIRTHDAY_RELEASE_DATE} 12:00"
    OUTPUT_VARIABLE changelog_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(cmake/changelog.in changelog @ONLY)
install_compressed(${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_INSTALL_DOCDIR})

# Where Debian's packages keep their licence: the program's, the explorer's as it is linked, then
# that of the birth counts built into it.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE program_licence)
file(READ ${PROJECT_SOURCE_DIR}/data/README.md data_licence)
set(explorer_licence "The program shared-birthday-explorer is linked with Qt Charts, which is \
licensed under the GNU General Public License, version 3 (on Debian, \
/usr/share/common-licenses/GPL-3). shared-birthday-explorer as distributed in this package is \
therefore licensed under the GPL-3; its sources, like all of the package's, are under the MIT \
licence above.")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
    "${program_licence}\n\n${explorer_licence}\n\n${data_licence}")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/data/README.md)

set(CPACK_PACKAGE_NAME shared-birthday)
set(CPACK_PACKAGE_VENDOR "${SHARED_BIRTHDAY_MAKER}")
set(CPACK_PACKAGE_CONTACT "${SHARED_BIRTHDAY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines of at most 80 characters, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A desktop program that teaches the shared-birthday problem. Its window shows,"
    "for every group of 2 to 100 people, the probability that at least two of them"
    "share a birthday: once for a 365-day year, once for a year of 365.25 days in"
    "which February 29 counts as a quarter of a day. Beside the table, it explains"
    "how the figures come about."
    ""
    "The command shared-birthday-table prints the same table in a terminal, and"
    "answers other birthday questions exactly. shared-birthday-explorer shows any"
    "of them as a chart beside its exact table.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SHARED_BIRTHDAY_HOME_PAGE}")
# The shared libraries come from dpkg-shlibdeps. Beside them: Qt's window-system plugins for X11
# and Wayland, which Qt only recommends but without which no window opens (or, on Wayland, one
# opens only through XWayland); the faces the window is laid out for; and the opener of the
# maker's home page.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-liberation, xdg-utils")

include(CPack)
