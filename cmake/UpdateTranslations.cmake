# Brings every translation file of a folder up to date with the program's sources, as
# Qt Linguist's lupdate does it here: no source locations (a moved line changes no translation
# file), texts no longer in the sources dropped. The program's texts are written in Czech, so
# the Czech file keeps only the texts a number chooses a form of. The words on the built-in
# pictures come from the file render-art writes of them at build time (ART_WORDS).
#
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<src> -DART_WORDS=<BuiltinArtWords.cpp>
#         -DTS_DIR=<folder of pimpoly_*.ts> -P <this>
foreach(var LUPDATE SOURCE_DIR ART_WORDS TS_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "UpdateTranslations.cmake: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS ${ART_WORDS})
  message(FATAL_ERROR "${ART_WORDS} is missing: build the target builtin-art-words first")
endif()

file(GLOB ts_files ${TS_DIR}/pimpoly_*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translation files pimpoly_*.ts in ${TS_DIR}")
endif()
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME_WE)
  string(REGEX REPLACE "^pimpoly_" "" language ${name})
  set(options -silent -locations none -no-obsolete -source-language cs -target-language ${language})
  if(language STREQUAL "cs")
    list(APPEND options -pluralonly)
  endif()
  execute_process(
    COMMAND ${LUPDATE} ${options} ${SOURCE_DIR} ${ART_WORDS} -ts ${ts}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR output MATCHES "[Ww]arning|[Ee]rror")
    message(FATAL_ERROR "lupdate failed on ${ts}:\n${output}")
  endif()
endforeach()
