# The program's translations: translations/pimpoly_<language>.ts, Qt Linguist's files, kept
# up to date with the sources by `cmake --build <build> --target update-translations` (lupdate)
# and compiled here by lrelease into the program's resources (":/i18n/pimpoly_<language>.qm").
# The tools are Qt's translation tools of the build machine (Debian: qt6-l10n-tools), also
# when cross-building.
find_program(PIMPOLY_LRELEASE NAMES lrelease
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT_HOST_PATH}/lib/qt6/bin /usr/lib/qt6/bin
  NO_CMAKE_FIND_ROOT_PATH
  DOC "Qt 6's lrelease")
find_program(PIMPOLY_LUPDATE NAMES lupdate
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT_HOST_PATH}/lib/qt6/bin /usr/lib/qt6/bin
  NO_CMAKE_FIND_ROOT_PATH
  DOC "Qt 6's lupdate")
if(NOT PIMPOLY_LRELEASE OR NOT PIMPOLY_LUPDATE)
  message(FATAL_ERROR "Qt's translation tools lupdate and lrelease (qt6-l10n-tools) are needed; "
                      "run scripts/install-deps or set PIMPOLY_LRELEASE and PIMPOLY_LUPDATE.")
endif()

set(PIMPOLY_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
# The program's own (pimpoly_<language>.ts) and, where Qt's translation lacks some of Qt's own
# words, a supplement (qtbase-supplement_<language>.ts).
file(GLOB PIMPOLY_TS_FILES CONFIGURE_DEPENDS ${PIMPOLY_TS_DIR}/*.ts)

# A build step of the calling folder: lrelease the translation `ts` into `qm`.
function(pimpoly_lrelease ts qm comment)
  get_filename_component(qm_dir ${qm} DIRECTORY)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
    COMMAND ${PIMPOLY_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "${comment}"
    VERBATIM)
endfunction()

# lrelease each translation into the resources of `target` (a static library's resources reach
# every program that links it).
function(pimpoly_add_translations target)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(qm_files)
  foreach(ts ${PIMPOLY_TS_FILES})
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${qm_dir}/${name}.qm)
    pimpoly_lrelease(${ts} ${qm} "Compiling the translation ${name}")
    list(APPEND qm_files ${qm})
  endforeach()
  # As with the built-in pictures: a target of their own, ordered before the resources.
  add_custom_target(${target}-translations DEPENDS ${qm_files})
  qt_add_resources(${target} "translations"
    PREFIX "/i18n"
    BASE ${qm_dir}
    FILES ${qm_files}
    OUTPUT_TARGETS translation_resource_targets)
  foreach(t ${translation_resource_targets})
    add_dependencies(${t} ${target}-translations)
  endforeach()
  add_dependencies(${target} ${target}-translations)
endfunction()

# The words on the built-in pictures, which lupdate cannot read from their SVG drawings: render-art
# writes them into this C++ file at build time (src/art), which lupdate reads with the sources.
set(PIMPOLY_ART_WORDS ${CMAKE_BINARY_DIR}/src/art/BuiltinArtWords.cpp)

# (src/art makes it depend on the words being written.)
add_custom_target(update-translations
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${PIMPOLY_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
          -DART_WORDS=${PIMPOLY_ART_WORDS} -DTS_DIR=${PIMPOLY_TS_DIR}
          -P ${PROJECT_SOURCE_DIR}/cmake/UpdateTranslations.cmake
  COMMENT "Updating the translation files from the sources"
  VERBATIM)
