# Windows: the programs, Qt's DLLs and plugins and the MinGW runtime in one folder, which is
# what the zip holds; cpack -G NSIS makes the installer of the same folder (the template beside
# this file: per user or for all users, a Start-menu entry, the NPC file type, an uninstaller).

# --- the icon, in the programs themselves
find_program(CORVANE_MAGICK NAMES convert magick)
if(NOT CORVANE_MAGICK)
  message(FATAL_ERROR "ImageMagick's convert is needed to make the Windows icon; scripts/install-deps installs it")
endif()
set(ico ${CMAKE_CURRENT_BINARY_DIR}/corvane.ico)
set(ico_pngs)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND ico_pngs ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/corvane.png)
endforeach()
add_custom_command(OUTPUT ${ico} COMMAND ${CORVANE_MAGICK} ${ico_pngs} ${ico} DEPENDS ${ico_pngs}
                   COMMENT "Making the Windows icon" VERBATIM)
add_custom_target(corvane_ico DEPENDS ${ico})
set(CORVANE_ICO ${ico})
string(REPLACE "." "," CORVANE_VERSION_COMMAS "${PROJECT_VERSION}.0")
foreach(program corvane corvane-tool)
  set(CORVANE_RC_PROGRAM ${program})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}.rc DIRECTORY ${PROJECT_SOURCE_DIR}
                              PROPERTIES OBJECT_DEPENDS ${ico})
  add_dependencies(${program} corvane_ico)
endforeach()
set_target_properties(corvane PROPERTIES WIN32_EXECUTABLE ON)

# --- the folder
install(TARGETS corvane corvane-tool RUNTIME DESTINATION .)
foreach(lib Core Gui Widgets)
  install(FILES $<TARGET_FILE:Qt6::${lib}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
if(TARGET Qt6::QWindowsVistaStylePlugin)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    find_file(path_${dll} ${dll} PATHS /usr/${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
    set(path ${path_${dll}})
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()
# Graphviz (the flow window, corvane-tool graph --format svg|png): its DLLs, its plugins and
# their list (config6) beside the programs, where gvc.dll looks for them.
if(CORVANE_WITH_GRAPHVIZ AND CORVANE_GRAPHVIZ_WINDOWS)
  file(GLOB graphviz_dlls ${CORVANE_GRAPHVIZ_WINDOWS}/bin/*.dll)
  install(FILES ${graphviz_dlls} ${CORVANE_GRAPHVIZ_WINDOWS}/bin/config6 DESTINATION .)
endif()
# Qt's own texts in Russian (standard buttons, the Qt dialogs), from Debian's qt6-translations-l10n.
find_file(CORVANE_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT CORVANE_QTBASE_RU)
  message(FATAL_ERROR "Qt's Russian texts (/usr/share/qt6/translations/qtbase_ru.qm) are missing: "
                      "install qt6-translations-l10n (bash scripts/install-deps)")
endif()
install(FILES ${CORVANE_QTBASE_RU} DESTINATION translations)
# and beside the programs and tests in the build folder, as in the installed folder
file(COPY ${CORVANE_QTBASE_RU} DESTINATION ${CMAKE_BINARY_DIR}/translations)
# The DejaVu faces the windows are laid out for, which Windows lacks; the programs load them at start.
set(dejavu /usr/share/fonts/truetype/dejavu)
set(dejavu_faces DejaVuSans DejaVuSans-Bold DejaVuSansCondensed DejaVuSansCondensed-Bold
                 DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif DejaVuSerif-Bold)
foreach(face ${dejavu_faces})
  if(NOT EXISTS ${dejavu}/${face}.ttf)
    message(FATAL_ERROR "${dejavu}/${face}.ttf is missing: install fonts-dejavu-core and fonts-dejavu-extra")
  endif()
  install(FILES ${dejavu}/${face}.ttf DESTINATION fonts)
  file(COPY ${dejavu}/${face}.ttf DESTINATION ${CMAKE_BINARY_DIR}/fonts)
endforeach()
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts RENAME DejaVu-LICENSE.txt)
# Corvane's own licence, beside the programs.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# Stripped installs (cmake --install --strip, cpack) strip the DLLs as well as the programs.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll \${dlls})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# --- the installer's pictures: Corvane's icon on white, as NSIS takes them (24-bit BMP), for
# the first and last pages (164x314) and the head of the others (150x57)
set(wizard_bmp ${CMAKE_CURRENT_BINARY_DIR}/installer-wizard.bmp)
set(header_bmp ${CMAKE_CURRENT_BINARY_DIR}/installer-header.bmp)
add_custom_command(
  OUTPUT ${wizard_bmp} ${header_bmp}
  COMMAND ${CORVANE_MAGICK} -size 164x314 xc:white ${CMAKE_CURRENT_BINARY_DIR}/icons/128x128/corvane.png
          -gravity center -geometry +0-40 -composite -type TrueColor BMP3:${wizard_bmp}
  COMMAND ${CORVANE_MAGICK} -size 150x57 xc:white ${CMAKE_CURRENT_BINARY_DIR}/icons/48x48/corvane.png
          -gravity east -geometry +8+0 -composite -type TrueColor BMP3:${header_bmp}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/icons/128x128/corvane.png ${CMAKE_CURRENT_BINARY_DIR}/icons/48x48/corvane.png
  COMMENT "Making the installer's pictures" VERBATIM)
add_custom_target(corvane_installer_pictures ALL DEPENDS ${wizard_bmp} ${header_bmp})
add_dependencies(corvane_installer_pictures corvane_icons)
set(CPACK_CORVANE_WIZARD_BMP ${wizard_bmp})
set(CPACK_CORVANE_HEADER_BMP ${header_bmp})

# --- the installer (cpack -G NSIS)
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME Corvane)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Corvane)
set(CPACK_PACKAGE_FILE_NAME Corvane-${PROJECT_VERSION}-win64-setup)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_MUI_ICON ${ico})
set(CPACK_NSIS_MUI_UNIICON ${ico})
set(CPACK_NSIS_INSTALLED_ICON_NAME corvane.exe)
set(CPACK_NSIS_DISPLAY_NAME Corvane)
set(CPACK_NSIS_PACKAGE_NAME Corvane)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
include(CPack)
