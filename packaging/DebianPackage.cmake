# The Debian package lumiquot_<version>_<arch>.deb, made by CPack from the
# install rules (make package, or cpack in the build folder).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumiquot)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lumiquot developers")
set(CPACK_PACKAGE_CONTACT "The Lumiquot developers <lumiquot@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "space-time diagrams of special relativity with Bondi's k-calculus")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumiquot draws the space-time diagram of two observers for teaching special
relativity at school: Einstein at rest and Zweistein, who moves away from him
at a constant speed v. It shows the light-signal construction of Bondi's
k-calculus (a flash sent at T, received at kT, its echo at k^2 T), the moving
observer's lines of equal time and of equal place, and the coordinates of the
event under the mouse pointer in both frames.

The package holds two programs: lumiquot1 draws time upwards, lumiquot2 time to
the right. The user interface is German; a German guide comes with it.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${LUMIQUOT_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Build folders may carry a umask of their own; the package gets Debian's modes.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A cross build names the target's architecture, not the build machine's.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
# The desktop's opener starts the PDF viewer for the guide.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pdf-viewer")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
