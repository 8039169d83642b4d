# The Debian package, built by `cpack -G DEB` in a build folder (scripts/package.sh does it with
# Debian's build flags). Its library dependencies are read from the binary by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordwyrm)
set(CPACK_PACKAGE_VENDOR "${WORDWYRM_DEVELOPERS}")
# The maintainer and home page of the build settings; without them the package names its makers,
# with no address, and has no home page.
set(CPACK_PACKAGE_CONTACT "${WORDWYRM_PACKAGER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game: drag across letter tiles to spell words")
set(CPACK_PACKAGE_DESCRIPTION "Drag across a 4x4 board of letter tiles to spell words before the time
runs out. Good words score, top up the timer, sink away and are refilled
from above; gem tiles are collected when three connect, and a friendly
wyrm spells your chain on its body.
.
Numbered levels with stars and high scores, an endless mode, a nine-level
challenge with a badge, and lifetime statistics.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WORDWYRM_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Opening the game's web pages needs xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
if(NOT WORDWYRM_INSTALL_FONT)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand | fonts-dejavu-core")
endif()

include(CPack)
