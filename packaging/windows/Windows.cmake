# The Windows program's installed tree, as the installer and the portable zip carry it:
#
#   pimpoly.exe, pimpoly-check.exe   the program and the checker
#   *.dll                            what they load: Qt's and mingw-w64's, followed from their
#                                    imports (deploy.cmake)
#   plugins/                         the Qt plugins they load by name
#   translations/                    Qt's Czech and Slovak texts
#   fonts/                           the faces of the built-in pictures' letters, where they
#                                    are drawn at run time
#   qt.conf                          where Qt finds the plugins and the texts
#   book/                            the sample book
#
# Included by packaging/Packaging.cmake on Windows builds.
install(TARGETS pimpoly pimpoly-check RUNTIME DESTINATION .)
install(DIRECTORY ${PIMPOLY_BOOK_DIR}/ DESTINATION book)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)

# The Qt the program is built with: its prefix holds bin/, plugins/.
get_filename_component(pimpoly_windows_qt "${Qt6Core_DIR}/../../.." ABSOLUTE)
set(pimpoly_plugins
    platforms/qwindows styles/qwindowsvistastyle imageformats/qjpeg)
if(NOT PIMPOLY_PRERENDERED_ART)
  list(APPEND pimpoly_plugins imageformats/qsvg iconengines/qsvgicon)
endif()
set(pimpoly_plugin_files)
foreach(plugin ${pimpoly_plugins})
  get_filename_component(folder ${plugin} DIRECTORY)
  install(FILES ${pimpoly_windows_qt}/plugins/${plugin}.dll DESTINATION plugins/${folder})
  list(APPEND pimpoly_plugin_files ${pimpoly_windows_qt}/plugins/${plugin}.dll)
endforeach()

# Qt's own texts in Czech and in Slovak (the same files on every system): qt_<language>.qm names
# the modules' files.
foreach(language cs sk)
  foreach(texts qt qtbase qtmultimedia)
    install(FILES /usr/share/qt6/translations/${texts}_${language}.qm DESTINATION translations)
  endforeach()
endforeach()

# The built-in pictures drawn at run time name these faces, which Windows does not have; drawn
# at build time, they carry their letters.
if(NOT PIMPOLY_PRERENDERED_ART)
  foreach(face DejaVuSans-Bold DejaVuSansCondensed-Bold DejaVuSerifCondensed-Bold)
    install(FILES ${PIMPOLY_DEJAVU_DIR}/${face}.ttf DESTINATION fonts)
  endforeach()
endif()

# The DLLs: every one the programs and the plugins import, and theirs in turn, from the Qt's bin/
# and mingw-w64's runtime; those not found there are Windows' own.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE pimpoly_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(pimpoly_gcc_runtime ${pimpoly_libgcc} DIRECTORY)
install(CODE "
  set(OBJDUMP \"${CMAKE_OBJDUMP}\")
  set(SEARCH \"${pimpoly_windows_qt}/bin;${pimpoly_gcc_runtime};/usr/x86_64-w64-mingw32/lib\")
  set(ROOTS \"\${CMAKE_INSTALL_PREFIX}/pimpoly.exe;\${CMAKE_INSTALL_PREFIX}/pimpoly-check.exe;${pimpoly_plugin_files}\")
  set(DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/deploy.cmake\")
")
