# The Windows program: everything its build has that the Linux build has not, in one place.
#
#   - The cross build (preset "windows", mingw-w64 and the Qt of scripts/windows-qt) takes the
#     build tools that run during the build (render-art) and the sample book from a Linux build
#     of the same sources, PIMPOLY_HOST_BUILD.
#   - libmpg123 for Windows: the static library that scripts/windows-qt builds into the Qt's
#     prefix (cmake/Mpg123.cmake finds Debian's on Linux).
#   - The product icon pimpoly.ico, packed with icoutils' icotool from the icon pictures that
#     render-art draws. Packed on every system: the Linux tests look at it too.
#   - The programs' resources (icon, version information, manifest; packaging/windows/*.rc).
#   - The installed tree, as the installer and the portable zip carry it:
#       pimpoly.exe, pimpoly-check.exe   the program and the checker
#       *.dll                            what they and the plugins load, Qt's and mingw-w64's,
#                                        followed by file(GET_RUNTIME_DEPENDENCIES)
#       plugins/                         the Qt plugins they load by name
#       translations/                    Qt's Czech and Slovak texts
#       qt.conf                          where Qt finds the plugins and the texts
#       book/                            the sample book
#     and the uninstaller's list of it, written by the install into the build's
#     packaging/windows/ (uninstall-files.nsh, which packaging/windows/pimpoly.nsi includes).
#
# Included once from the top-level CMakeLists.txt, after Qt is found and before any target;
# what needs the targets is added once the top-level directory has made them all. The other
# CMake files ask:
#   PIMPOLY_HOST_BUILD          set in the cross build only: build tools and book come from there
#   PIMPOLY_TESTS_UNDER_WINE    the tests are Windows programs, run under Wine (scripts/wine-run)
#   PIMPOLY_INSTALL_BINDIR      where the programs are installed (beside their DLLs on Windows)
#   PIMPOLY_WINDOWS_QT          the Windows Qt's prefix (from the toolchain file that found it),
#                               for scripts/wine-run

set(pimpoly_windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(pimpoly_windows_built ${PROJECT_BINARY_DIR}/packaging/windows)

if(WIN32)
  set(PIMPOLY_INSTALL_BINDIR .)
else()
  set(PIMPOLY_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()

# --- The cross build ----------------------------------------------------------------------------

set(PIMPOLY_TESTS_UNDER_WINE OFF)
if(CMAKE_CROSSCOMPILING)
  set(PIMPOLY_HOST_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH
      "A Linux build of these sources, whose build tools and sample book a cross build uses")
  set(pimpoly_render_art ${PIMPOLY_HOST_BUILD}/tools/render-art/render-art)
  if(NOT EXISTS ${pimpoly_render_art})
    message(FATAL_ERROR "${pimpoly_render_art} is missing: build Linux first "
                        "(scripts/build release) or set PIMPOLY_HOST_BUILD")
  endif()
  add_executable(render-art IMPORTED)
  set_target_properties(render-art PROPERTIES IMPORTED_LOCATION ${pimpoly_render_art})
  set(PIMPOLY_BOOK_DIR ${PIMPOLY_HOST_BUILD}/book)
  if(WIN32)
    set(PIMPOLY_TESTS_UNDER_WINE ON)
  endif()
  # The Windows Qt has no SVG module (Debian serves no source of it): the built-in pictures
  # then come drawn by the host's render-art at build time.
  find_package(Qt6 6.4 QUIET COMPONENTS Svg)
endif()

# --- libmpg123 ----------------------------------------------------------------------------------

if(WIN32)
  # The Qt's prefix, where scripts/windows-qt also installs libmpg123.
  get_filename_component(PIMPOLY_WINDOWS_QT "${Qt6Core_DIR}/../../.." ABSOLUTE)
  find_path(MPG123_INCLUDE_DIR mpg123.h PATHS ${PIMPOLY_WINDOWS_QT}/include NO_DEFAULT_PATH)
  find_library(MPG123_LIBRARY NAMES libmpg123.a PATHS ${PIMPOLY_WINDOWS_QT}/lib NO_DEFAULT_PATH)
  if(NOT MPG123_INCLUDE_DIR OR NOT MPG123_LIBRARY)
    message(FATAL_ERROR "libmpg123 for Windows not found in ${PIMPOLY_WINDOWS_QT}: run scripts/windows-qt")
  endif()
  add_library(Mpg123::Mpg123 STATIC IMPORTED)
  # The static library reaches for the shell's path functions.
  set_target_properties(Mpg123::Mpg123 PROPERTIES IMPORTED_LOCATION ${MPG123_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${MPG123_INCLUDE_DIR} INTERFACE_LINK_LIBRARIES shlwapi)
endif()

# --- The icon -----------------------------------------------------------------------------------

# Every icon picture goes into the icon three times: in 32-bit colour with its alpha channel
# (the 256-pixel one stored as PNG, as Windows expects for that size), in 256 colours and in the
# 16 colours of the standard Windows palette. The last two are bitmaps with a mask: a pixel is
# transparent where the picture is less than half opaque, and black there, so that the colour
# bitmap leaves the screen unchanged where the mask lets it through; ImageMagick reduces their
# colours (the 256-colour palette keeps a place for that black), icotool packs them.
find_program(PIMPOLY_ICOTOOL icotool)
find_program(PIMPOLY_CONVERT convert)
if(NOT PIMPOLY_ICOTOOL OR NOT PIMPOLY_CONVERT)
  message(FATAL_ERROR "icotool (icoutils) and convert (imagemagick) pack the Windows icon: "
                      "run scripts/install-deps")
endif()
set(PIMPOLY_WINDOWS_ICON ${pimpoly_windows_built}/pimpoly.ico)
set(pimpoly_icon_work ${pimpoly_windows_built}/icon)
file(WRITE ${pimpoly_icon_work}/windows16.ppm
     "P3\n16 1\n255\n0 0 0  128 0 0  0 128 0  128 128 0  0 0 128  128 0 128  0 128 128  "
     "192 192 192\n128 128 128  255 0 0  0 255 0  255 255 0  0 0 255  255 0 255  0 255 255  "
     "255 255 255\n")
set(pimpoly_art_pictures ${PROJECT_BINARY_DIR}/src/art/pictures)
set(pimpoly_icon_commands)
set(pimpoly_icon_sources)
set(pimpoly_icon_args)
foreach(bits 32 8 4)
  list(APPEND pimpoly_icon_args -b ${bits})
  foreach(size 256 48 32 16)
    set(picture ${pimpoly_art_pictures}/icon_${size}.png)
    if(bits EQUAL 32)
      list(APPEND pimpoly_icon_sources ${picture})
      if(size EQUAL 256)
        list(APPEND pimpoly_icon_args -r ${picture})
      else()
        list(APPEND pimpoly_icon_args ${picture})
      endif()
      continue()
    endif()
    if(bits EQUAL 8)
      set(reduce -colors 255)
    else()
      set(reduce -remap ${pimpoly_icon_work}/windows16.ppm)
    endif()
    set(reduced ${pimpoly_icon_work}/icon_${size}_${bits}.png)
    list(APPEND pimpoly_icon_commands COMMAND ${PIMPOLY_CONVERT} ${picture}
         -channel A -threshold 50% +channel -background black -alpha background
         ( +clone -alpha extract ) ( -clone 0 -alpha off +dither ${reduce} ) -delete 0
         +swap -compose copy_opacity -composite -alpha background PNG32:${reduced})
    list(APPEND pimpoly_icon_args ${reduced})
  endforeach()
endforeach()
add_custom_command(OUTPUT ${PIMPOLY_WINDOWS_ICON}
  ${pimpoly_icon_commands}
  COMMAND ${PIMPOLY_ICOTOOL} -c -o ${PIMPOLY_WINDOWS_ICON} ${pimpoly_icon_args}
  DEPENDS ${pimpoly_icon_sources}
  COMMENT "Packing the Windows icon pimpoly.ico"
  VERBATIM)
add_custom_target(windows-icon ALL DEPENDS ${PIMPOLY_WINDOWS_ICON})

# --- The programs' resources --------------------------------------------------------------------

if(WIN32)
  configure_file(${pimpoly_windows_dir}/version.h.in ${pimpoly_windows_built}/version.h @ONLY)
endif()

# <rc> of packaging/windows/ compiled into <target>; the icon and version.h are found in the
# build's packaging/windows/, the manifest beside the script.
function(pimpoly_windows_resources target rc)
  set(script ${pimpoly_windows_dir}/${rc})
  target_sources(${target} PRIVATE ${script})
  set_property(SOURCE ${script} TARGET_DIRECTORY ${target} APPEND PROPERTY INCLUDE_DIRECTORIES
               ${pimpoly_windows_dir} ${pimpoly_windows_built})
  set_property(SOURCE ${script} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
               ${PIMPOLY_WINDOWS_ICON} ${pimpoly_windows_built}/version.h
               ${pimpoly_windows_dir}/pimpoly.rc ${pimpoly_windows_dir}/pimpoly.manifest)
  add_dependencies(${target} windows-icon)
  if(MSVC)
    target_sources(${target} PRIVATE ${pimpoly_windows_dir}/pimpoly.manifest)
  else()
    set_property(SOURCE ${script} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS
                 PIMPOLY_EMBED_MANIFEST)
  endif()
endfunction()

# --- Once every target exists: resources and the installed tree ---------------------------------

function(pimpoly_windows_targets)
  # The icon pictures are drawn by the program's built-in art.
  add_dependencies(windows-icon builtin-art)
  if(NOT WIN32)
    return()
  endif()

  # The program is a GUI program (no console window); the checker a console program. Both carry
  # the icon and version information of their own.
  set_target_properties(pimpoly PROPERTIES WIN32_EXECUTABLE ON)
  pimpoly_windows_resources(pimpoly pimpoly.rc)
  pimpoly_windows_resources(pimpoly-check pimpoly-check.rc)

  # The programs themselves are installed by their own folders (PIMPOLY_INSTALL_BINDIR).
  install(DIRECTORY ${PIMPOLY_BOOK_DIR}/ DESTINATION book)
  install(FILES ${pimpoly_windows_dir}/qt.conf DESTINATION .)

  set(plugins platforms/qwindows styles/qwindowsvistastyle imageformats/qjpeg)
  if(NOT PIMPOLY_PRERENDERED_ART)
    list(APPEND plugins imageformats/qsvg iconengines/qsvgicon)
  endif()
  set(plugin_files)
  foreach(plugin ${plugins})
    get_filename_component(folder ${plugin} DIRECTORY)
    set(file ${PIMPOLY_WINDOWS_QT}/plugins/${plugin}.dll)
    install(FILES ${file} DESTINATION plugins/${folder})
    list(APPEND plugin_files ${file})
  endforeach()

  # Qt's own texts in Czech and in Slovak (the same files on every system): qt_<language>.qm
  # names the modules' files.
  foreach(language cs sk)
    foreach(texts qt qtbase qtmultimedia)
      install(FILES /usr/share/qt6/translations/${texts}_${language}.qm DESTINATION translations)
    endforeach()
  endforeach()

  # The DLLs: every one the programs and the plugins import, and theirs in turn, found in the
  # Qt's bin/ and mingw-w64's runtime; those found in neither are Windows' own. CMake looks the
  # imports' names up in lower case, as Windows does, which the file system here does not: the
  # Qt's DLLs are looked up through links of lower-case names to them, and installed under
  # their own names.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                  OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(gcc_runtime ${libgcc} DIRECTORY)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                  OUTPUT_VARIABLE winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(mingw_runtime ${winpthread} DIRECTORY)
  get_filename_component(mingw_runtime ${mingw_runtime} ABSOLUTE)
  set(qt_dlls ${PROJECT_BINARY_DIR}/packaging/windows/qt-dlls)
  file(GLOB dlls ${PIMPOLY_WINDOWS_QT}/bin/*.dll)
  file(REMOVE_RECURSE ${qt_dlls})
  file(MAKE_DIRECTORY ${qt_dlls})
  foreach(dll ${dlls})
    get_filename_component(name ${dll} NAME)
    string(TOLOWER ${name} name)
    file(CREATE_LINK ${dll} ${qt_dlls}/${name} SYMBOLIC)
  endforeach()
  install(CODE "
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
    set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND \"${CMAKE_OBJDUMP}\")
    file(GET_RUNTIME_DEPENDENCIES
      EXECUTABLES \"\${CMAKE_INSTALL_PREFIX}/pimpoly.exe\" \"\${CMAKE_INSTALL_PREFIX}/pimpoly-check.exe\"
      LIBRARIES ${plugin_files}
      DIRECTORIES \"${qt_dlls}\" \"${gcc_runtime}\" \"${mingw_runtime}\"
      PRE_EXCLUDE_REGEXES \"^api-ms-\" \"^ext-ms-\"
      POST_INCLUDE_REGEXES \"^${qt_dlls}/\" \"^${gcc_runtime}/\" \"^${mingw_runtime}/\"
      POST_EXCLUDE_REGEXES \".\"
      RESOLVED_DEPENDENCIES_VAR found
      UNRESOLVED_DEPENDENCIES_VAR windows
      CONFLICTING_DEPENDENCIES_PREFIX conflicting)
    # A Qt or mingw-w64 DLL among Windows' own would be one this build failed to find.
    list(FILTER windows INCLUDE REGEX \"^(qt6|lib)\")
    if(windows OR conflicting_FILENAMES)
      message(FATAL_ERROR \"DLLs not found, or found twice: \${windows} \${conflicting_FILENAMES}\")
    endif()
    foreach(dll \${found})
      file(REAL_PATH \${dll} dll)
      file(INSTALL \${dll} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
    endforeach()
  ")

  # The uninstaller's list (packaging/windows/pimpoly.nsi): the files installed so far and
  # their folders, deepest first, as they are named under the installation folder. Written into
  # the build, beside the icon.
  set(uninstall_list ${pimpoly_windows_built}/uninstall-files.nsh)
  install(CODE "set(uninstall_list \"${uninstall_list}\")")
  install(CODE [[
    set(root "${CMAKE_INSTALL_PREFIX}")
    set(lines)
    set(folders)
    list(SORT CMAKE_INSTALL_MANIFEST_FILES)
    list(REMOVE_DUPLICATES CMAKE_INSTALL_MANIFEST_FILES)
    foreach(file ${CMAKE_INSTALL_MANIFEST_FILES})
      file(RELATIVE_PATH name "${root}" "${file}")
      string(REPLACE "/" "\\" windows "${name}")
      string(APPEND lines "  Delete \"$INSTDIR\\${windows}\"\n")
      get_filename_component(folder "${name}" DIRECTORY)
      while(folder)
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
      endwhile()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    list(SORT folders)
    list(REVERSE folders)
    foreach(folder ${folders})
      string(REPLACE "/" "\\" windows "${folder}")
      string(APPEND lines "  RMDir \"$INSTDIR\\${windows}\"\n")
    endforeach()
    message(STATUS "Writing the uninstaller's list: ${uninstall_list}")
    file(WRITE "${uninstall_list}" "${lines}")
  ]])
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL pimpoly_windows_targets)
