# The two show programs: small mains over the shell.
foreach(program quillastra quillastra_single_sample)
  string(REPLACE "_" "-" name ${program})
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${program}.cpp)
  target_link_libraries(${name} PRIVATE quillastra_shell)
endforeach()
