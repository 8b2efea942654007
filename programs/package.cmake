# The Debian package: `cpack -G DEB` in a configured and built tree
# (scripts/package does it all) writes quillastra_VERSION_ARCH.deb with what
# the install puts in /usr, the copyright file and changelog Debian packages
# carry, and dependencies worked out from the libraries the programs link.
set(QUILLASTRA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quillastra)

# The copyright file in Debian's machine-readable format, from LICENSE.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)" _ "${licence}")
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REGEX REPLACE "\n$" "" licence "${licence}")
string(REGEX REPLACE "\n" "\n " licence "${licence}")
file(WRITE ${CMAKE_BINARY_DIR}/debian/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: quillastra\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holder}\n"
     "License: Expat\n"
     "\n"
     "License: Expat\n"
     " ${licence}\n")
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright DESTINATION ${QUILLASTRA_DOC_DIR})

add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
                   COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
                           > ${CMAKE_BINARY_DIR}/debian/changelog.gz
                   DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
                   COMMENT "The package's changelog")
add_custom_target(quillastra-changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz DESTINATION ${QUILLASTRA_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillastra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillastra developers <quillastra@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "real-time audiovisual show drawn in step with its music\n"
    "One piece of music, played once, and an animated painted world drawn\n"
    "frame by frame in step with it, in a multisampled OpenGL window.\n"
    ".\n"
    "The package holds the show, the show in its earlier single-sample\n"
    "configuration, the show's baked pictures, shapes and soundtrack, and\n"
    "three tools: quillastra-capture renders the show without a display to a\n"
    "picture or a video, quillastra-inspect looks inside the data with the\n"
    "show's own code, and quillastra-bake writes the data anew.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
# The libraries the programs link, with the versions their symbols need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides them, what is loaded by name: SDL opens libGL.so.1 for the
# window's GLX context (libgl1), and the capture tool's EGL surfaceless
# platform loads its software rasteriser from Mesa's DRI drivers, which no
# linked library depends on. ffmpeg is run for videos only: the show and
# single frames do without it, so it is recommended, and apt installs it
# unless told not to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ffmpeg")
include(CPack)
