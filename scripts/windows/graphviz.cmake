# Read by Graphviz's own CMake build (CMAKE_PROJECT_INCLUDE, from scripts/build-windows) for
# MinGW-w64: its CMake build is written for MSVC. The changes are made once the whole tree has
# been read, so that every target exists.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL corvane_mingw_changes)

function(corvane_mingw_changes)
  cmake_policy(SET CMP0079 NEW)
  # The static parts of gvc.dll are compiled as gvc itself: what they share is then not
  # declared an import from another DLL.
  foreach(part common label pack ortho)
    target_compile_definitions(${part} PRIVATE GVC_EXPORTS _BLD_gvc=1 GVDLL)
  endforeach()
  # The plugin loader (libltdl) and the regular expressions (TRE), both static; zlib.
  target_link_libraries(gvc PRIVATE ${CORVANE_LTDL_LIBRARY} ${CORVANE_TRE_LIBRARY} z)
  target_link_libraries(gvplugin_gdiplus PRIVATE ole32 uuid gdi32)
  # gvc.dll holds only those parts of ortho that gvc itself calls.
  target_link_libraries(gvplugin_dot_layout PRIVATE ortho)
  # GNU ld reads a static library once: sfdpgen, the last of neato's, needs those before it.
  foreach(static ortho neatogen sparse rbtree)
    target_link_libraries(gvplugin_neato_layout PRIVATE "-Wl,$<TARGET_LINKER_FILE:${static}>")
  endforeach()
  # and CMake names each DLL once, before the static libraries that use it: once more at the end.
  foreach(dll gvc gvplugin_core gvplugin_dot_layout gvplugin_neato_layout gvplugin_gdiplus dot)
    set(needs cgraph cdt pathplan xdot)
    if(NOT dll STREQUAL gvc)
      list(PREPEND needs gvc)
    endif()
    foreach(needed ${needs})
      target_link_libraries(${dll} PRIVATE "-Wl,$<TARGET_LINKER_FILE:${needed}>")
    endforeach()
  endforeach()
  # MinGW's names for the plugins (libgvplugin_core-6.dll): the loader finds them by that
  # name beside gvc.dll and derives the name of their entry from it.
  foreach(plugin gvplugin_core gvplugin_dot_layout gvplugin_neato_layout gvplugin_gdiplus)
    set_target_properties(${plugin} PROPERTIES PREFIX lib SUFFIX -6.dll)
  endforeach()
endfunction()
