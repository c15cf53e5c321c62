# Desktop integration and the Debian package: the launcher, the AppStream metadata and the icon, and
# the CPack settings for a .deb. Included from the top-level CMakeLists.txt after the program's own
# install rules; `cmake --build <dir> --target package` then writes brisvane_<version>_<arch>.deb.
include(GNUInstallDirs)

set(BRISVANE_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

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
# The libraries come from dpkg-shlibdeps; the fonts are opened by file name, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
include(CPack)
