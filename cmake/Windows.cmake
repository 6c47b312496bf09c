# The Windows build, cross-compiled with mingw-w64 (make windows): the programs beside their DLLs,
# the tests run under wine, and the install tree that the installer and the zip are made of.

# One folder for every program and test, where the wrapper below finds their DLLs.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 NOMINMAX)
# Threads, the C++ runtime and the C runtime as DLLs (Qt's need them anyway); never fast-math.

# A Windows program's layout: the programs and DLLs at the top of the installation folder, the
# C library's header and import libraries in include and lib, the documents in doc.
set(CMAKE_INSTALL_BINDIR "." CACHE PATH "Programs and DLLs")
set(CMAKE_INSTALL_DOCDIR "doc" CACHE PATH "Documents")
set(IDCALC_INSTALL_TRANSLATIONSDIR "translations")

# The mingw-w64 runtime DLLs: the C++ runtime and libgcc beside the compiler, winpthread and zlib
# in the target's lib folder.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE idcalc_libstdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(idcalc_gcc_runtime_dir "${idcalc_libstdcxx}" DIRECTORY)
set(IDCALC_WINDOWS_DLL_DIRS ${idcalc_gcc_runtime_dir} /usr/${IDCALC_MINGW_TRIPLE}/lib
    /usr/${IDCALC_MINGW_TRIPLE}/bin)
foreach(prefix IN LISTS CMAKE_PREFIX_PATH)
  list(APPEND IDCALC_WINDOWS_DLL_DIRS ${prefix}/bin)
endforeach()

# Tests and build steps run the programs under wine64 (Debian keeps it in wine's library folder),
# with the DLL folders on WINEPATH, no debug chatter and no prompt to install Mono or Gecko.
find_program(IDCALC_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(IDCALC_WINE NAMES wine64 wine)
get_filename_component(idcalc_wine_dir "${IDCALC_WINE}" DIRECTORY)
find_program(IDCALC_WINESERVER NAMES wineserver64 wineserver PATHS ${idcalc_wine_dir} /usr/lib/wine)
if(IDCALC_WINE AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(idcalc_winepath "")
  foreach(dir IN LISTS IDCALC_WINDOWS_DLL_DIRS)
    string(APPEND idcalc_winepath "Z:${dir};")
  endforeach()
  # Qt's offscreen platform on Windows reads its fonts from one folder: the ones the Linux build's
  # windows are laid out with (Liberation Sans, DejaVu Sans), for the window tests.
  file(GLOB idcalc_fonts /usr/share/fonts/truetype/liberation2/*.ttf
                         /usr/share/fonts/truetype/dejavu/*.ttf)
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
  file(COPY ${idcalc_fonts} DESTINATION ${PROJECT_BINARY_DIR}/fonts)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
endif()

# Every DLL the installed programs import, from the folders above, with Qt's plugins and its
# qt.conf, so that the installation folder runs on its own.
function(idcalc_windows_deployment)
  set(qt_prefix "${QT6_INSTALL_PREFIX}")
  set(plugins)
  foreach(plugin IN ITEMS platforms/qwindows.dll platforms/qoffscreen.dll
                          styles/qwindowsvistastyle.dll)
    if(EXISTS ${qt_prefix}/plugins/${plugin})
      get_filename_component(folder ${plugin} DIRECTORY)
      install(FILES ${qt_prefix}/plugins/${plugin} DESTINATION plugins/${folder})
      list(APPEND plugins plugins/${plugin})
    endif()
  endforeach()
  install(FILES ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/qt.conf DESTINATION .)
  # Qt's own Russian texts (its dialogs' buttons), from Debian's qt6-translations-l10n.
  install(FILES /usr/share/qt6/translations/qtbase_ru.qm
          DESTINATION ${IDCALC_INSTALL_TRANSLATIONSDIR})
  # The manual and the other documents with their pictures, readable without the program.
  file(GLOB docs ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${docs}
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  find_program(IDCALC_OBJDUMP NAMES ${IDCALC_MINGW_TRIPLE}-objdump objdump REQUIRED)
  install(CODE "execute_process(COMMAND \${CMAKE_COMMAND}
      -D ROOT=\${CMAKE_INSTALL_PREFIX} \"-D SEARCH=${IDCALC_WINDOWS_DLL_DIRS}\"
      -D OBJDUMP=${IDCALC_OBJDUMP}
      -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/deploy-dlls.cmake COMMAND_ERROR_IS_FATAL ANY)")
endfunction()
