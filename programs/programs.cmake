# The platform layer's libraries, and the two show programs.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
target_link_libraries(quillastra_core PUBLIC PkgConfig::IMGUI PkgConfig::SDL2 PkgConfig::X11)

foreach(program quillastra quillastra_single_sample)
  string(REPLACE "_" "-" name ${program})
  add_executable(${name} ${CMAKE_CURRENT_LIST_DIR}/${program}.cpp)
  target_link_libraries(${name} PRIVATE quillastra_core)
endforeach()
