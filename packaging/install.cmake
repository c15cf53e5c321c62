# Desktop integration and the Debian package: the launcher, the AppStream metadata and the icon, the
# manual pages, copyright and changelog, and the CPack settings for a .deb. Included from the top-level
# CMakeLists.txt after the program's own install rules; `cmake --build <dir> --target package` then
# writes brisvane_<version>_<arch>.deb (./dev package adds Debian's build flags and lintian).
include(GNUInstallDirs)

set(BRISVANE_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(BRISVANE_PACKAGING_OUT "${CMAKE_CURRENT_BINARY_DIR}/packaging")

# One version, the project's: the changelog's newest entry and the AppStream release must name it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${BRISVANE_PACKAGING_DIR}/changelog" "${BRISVANE_PACKAGING_DIR}/io.brisvane.Brisvane.metainfo.xml")
file(STRINGS "${BRISVANE_PACKAGING_DIR}/changelog" BRISVANE_CHANGELOG_TOP LIMIT_COUNT 1)
string(REGEX MATCH "^brisvane \\(([^)]+)\\)" BRISVANE_CHANGELOG_TOP "${BRISVANE_CHANGELOG_TOP}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog: the newest entry is for '${CMAKE_MATCH_1}', the project is "
                      "${PROJECT_VERSION}; add an entry for ${PROJECT_VERSION} at the top")
endif()
# The release's date is the one of the changelog's newest entry: the manual pages and the AppStream
# release show its day (YYYY-MM-DD, as man and mandoc read it), the package's files bear its moment.
include("${BRISVANE_PACKAGING_DIR}/release-date.cmake")
brisvane_changelog_release_date("${BRISVANE_PACKAGING_DIR}/changelog" BRISVANE_RELEASE)
file(STRINGS "${BRISVANE_PACKAGING_DIR}/io.brisvane.Brisvane.metainfo.xml" BRISVANE_METAINFO_RELEASE
     REGEX "<release " LIMIT_COUNT 1)
foreach(attribute version date)
  string(REGEX MATCH "${attribute}=\"([^\"]*)\"" ignored "${BRISVANE_METAINFO_RELEASE}")
  set(BRISVANE_METAINFO_RELEASE_${attribute} "${CMAKE_MATCH_1}")
endforeach()
if(NOT BRISVANE_METAINFO_RELEASE_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/io.brisvane.Brisvane.metainfo.xml: the newest release is "
                      "'${BRISVANE_METAINFO_RELEASE_version}', the project is ${PROJECT_VERSION}")
endif()
if(NOT BRISVANE_METAINFO_RELEASE_date STREQUAL BRISVANE_RELEASE_DATE)
  message(FATAL_ERROR "packaging/io.brisvane.Brisvane.metainfo.xml: the newest release is dated "
                      "'${BRISVANE_METAINFO_RELEASE_date}', the changelog's newest entry ${BRISVANE_RELEASE_DATE}")
endif()

# Manual pages in English, German and Russian, and the changelog, compressed as Debian wants them
# (gzip -9n: no name, no time stamp, so the package is the same on every build).
set(BRISVANE_FULL_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}")
set(BRISVANE_FULL_DATADIR "${CMAKE_INSTALL_FULL_DATADIR}")
set(BRISVANE_FULL_DOCDIR "${CMAKE_INSTALL_FULL_DOCDIR}")
configure_file("${BRISVANE_PACKAGING_DIR}/changelog" "${BRISVANE_PACKAGING_OUT}/changelog" COPYONLY)
set(BRISVANE_COMPRESSED_DOCS "${BRISVANE_PACKAGING_OUT}/changelog.gz")
add_custom_command(OUTPUT "${BRISVANE_PACKAGING_OUT}/changelog.gz"
  COMMAND gzip -9nkf "${BRISVANE_PACKAGING_OUT}/changelog"
  DEPENDS "${BRISVANE_PACKAGING_OUT}/changelog" VERBATIM)
foreach(lang en de ru)
  if(lang STREQUAL en)
    set(source "${BRISVANE_PACKAGING_DIR}/man/brisvane.1.in")
    set(mandir "man1")
  else()
    set(source "${BRISVANE_PACKAGING_DIR}/man/brisvane.${lang}.1.in")
    set(mandir "${lang}/man1")
  endif()
  set(page "${BRISVANE_PACKAGING_OUT}/man/${mandir}/brisvane.1")
  configure_file("${source}" "${page}" @ONLY)
  add_custom_command(OUTPUT "${page}.gz" COMMAND gzip -9nkf "${page}" DEPENDS "${page}" VERBATIM)
  list(APPEND BRISVANE_COMPRESSED_DOCS "${page}.gz")
  install(FILES "${page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/${mandir}")
endforeach()
add_custom_target(brisvane_docs ALL DEPENDS ${BRISVANE_COMPRESSED_DOCS})

install(FILES "${BRISVANE_PACKAGING_DIR}/copyright" "${BRISVANE_PACKAGING_OUT}/changelog.gz"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES "${BRISVANE_PACKAGING_DIR}/lintian-overrides"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME brisvane)

install(FILES "${BRISVANE_PACKAGING_DIR}/brisvane.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${BRISVANE_PACKAGING_DIR}/io.brisvane.Brisvane.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${BRISVANE_PACKAGING_DIR}/icons/brisvane.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(DIRECTORY "${BRISVANE_PACKAGING_DIR}/icons/hicolor/"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor"
        FILES_MATCHING PATTERN "*.png")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisvane)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "The Brisvane developers <brisvane@example.org>"
    CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Head loss of water in pipes, read on a slide rule")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Brisvane computes the head loss of water flowing through a full circular pipe\n\
from the flow, the inner diameter, the viscosity and the wall roughness, and\n\
shows flow, velocity and head loss on a slide rule with a draggable hairline.\n\
It also sizes orifice plates and derives the design flow of dwellings from\n\
their fixtures by load units after ÖNORM B 2531-1. German, English, Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries come from dpkg-shlibdeps; the fonts are opened by file name and Qt's translations of its own
# texts (key names, context menus) are loaded by name, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
# Native on Wayland desktops; without it Qt falls back to XWayland where a Wayland session offers it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The same package on every build: CPack dates every file and member of the .deb SOURCE_DATE_EPOCH, which
# the script below sets to the release's moment when cpack runs; the members are written in sorted order
# and compressed without a time stamp.
set(BRISVANE_CPACK_SCRIPT "${BRISVANE_PACKAGING_OUT}/cpack-release-date.cmake")
file(CONFIGURE OUTPUT "${BRISVANE_CPACK_SCRIPT}"
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} ${BRISVANE_RELEASE_EPOCH}) # ${BRISVANE_RELEASE_DATE}\n")
set(CPACK_PROJECT_CONFIG_FILE "${BRISVANE_CPACK_SCRIPT}")
include(CPack)
