# The show's data is baked at build time into the build's own data directory
# (a build told to use another directory leaves it alone), and the install
# puts the programs, the tools, the data, a desktop entry and the icon in the
# usual places of a prefix:
#   bin/                       quillastra, quillastra-single-sample and the three tools
#   share/quillastra/          textures/ and music/
#   share/applications/        quillastra.desktop
#   share/icons/hicolor/256x256/apps/quillastra.png
include(GNUInstallDirs)

set(QUILLASTRA_OWN_DATA_DIR "${CMAKE_BINARY_DIR}/data")
if(QUILLASTRA_DATA_DIR STREQUAL QUILLASTRA_OWN_DATA_DIR AND TARGET quillastra-bake)
  set(baked_stamp ${QUILLASTRA_OWN_DATA_DIR}/.baked)
  add_custom_command(OUTPUT ${baked_stamp}
                     COMMAND quillastra-bake ${QUILLASTRA_OWN_DATA_DIR}
                     COMMAND ${CMAKE_COMMAND} -E touch ${baked_stamp}
                     DEPENDS quillastra-bake
                     COMMENT "Baking the show's data into ${QUILLASTRA_OWN_DATA_DIR}"
                     VERBATIM)
  add_custom_target(quillastra-data ALL DEPENDS ${baked_stamp})
endif()

install(TARGETS quillastra quillastra-single-sample quillastra-bake quillastra-capture
                quillastra-inspect
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QUILLASTRA_DATA_DIR}/textures ${QUILLASTRA_DATA_DIR}/music
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quillastra)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quillastra.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLASTRA_DATA_DIR}/quillastra.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

include(${CMAKE_CURRENT_LIST_DIR}/manpages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
