# Manual pages made at build time by help2man from each program's own --help
# and --version, so the two cannot drift apart; programs/man/NAME.h2m adds
# the sections a help text does not hold (files, environment, see also).
# They are compressed as a distribution installs them.
option(QUILLASTRA_MANPAGES "Make the manual pages (needs help2man)" ON)
if(NOT QUILLASTRA_MANPAGES)
  return()
endif()
find_program(HELP2MAN help2man)
find_program(GZIP gzip)
if(NOT HELP2MAN OR NOT GZIP)
  message(FATAL_ERROR "The manual pages need help2man and gzip (scripts/setup installs them), "
                      "or configure with -DQUILLASTRA_MANPAGES=OFF")
endif()

set(QUILLASTRA_MAN_DIR ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${QUILLASTRA_MAN_DIR})
set(quillastra_manpages)
# NAME|what the page's NAME line says
foreach(entry
        "quillastra|play a painted world drawn in step with one piece of music"
        "quillastra-single-sample|play the show in its earlier single-sample configuration"
        "quillastra-bake|write the show's pictures, shapes and soundtrack"
        "quillastra-capture|render the show without a display to a picture or a video"
        "quillastra-inspect|look inside the show's data with the show's own code")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 summary)
  set(include_file ${CMAKE_CURRENT_LIST_DIR}/man/${program}.h2m)
  set(page ${QUILLASTRA_MAN_DIR}/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
                     COMMAND ${HELP2MAN} --no-info --name ${summary} --section 1
                             --include ${include_file} --output ${page} $<TARGET_FILE:${program}>
                     COMMAND ${GZIP} -9nf ${page}
                     DEPENDS ${program} ${include_file}
                     COMMENT "Manual page of ${program}"
                     VERBATIM)
  list(APPEND quillastra_manpages ${page}.gz)
endforeach()
add_custom_target(quillastra-manpages ALL DEPENDS ${quillastra_manpages})
install(FILES ${quillastra_manpages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
