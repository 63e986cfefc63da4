# Fails when a translation file is not what lupdate makes of the sources today (a text added,
# changed or gone since it was last updated) or holds a text not yet translated.
#
#   cmake -DLUPDATE=<lupdate> -DSOURCE_DIR=<src> -DART_WORDS=<BuiltinArtWords.cpp>
#         -DTS_DIR=<translations> -DWORK_DIR=<scratch> -P <this>
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB ts_files ${TS_DIR}/pimpoly_*.ts)
file(COPY ${ts_files} DESTINATION ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DSOURCE_DIR=${SOURCE_DIR}
          -DART_WORDS=${ART_WORDS} -DTS_DIR=${WORK_DIR}
          -P ${CMAKE_CURRENT_LIST_DIR}/UpdateTranslations.cmake
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate could not update the copies of the translation files")
endif()
set(faults "")
foreach(ts ${ts_files})
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} committed)
  file(READ ${WORK_DIR}/${name} updated)
  if(NOT committed STREQUAL updated)
    string(APPEND faults "${name} is not up to date with the sources: "
           "cmake --build <build> --target update-translations, then translate what is new\n")
  endif()
endforeach()
file(GLOB all_ts_files ${TS_DIR}/*.ts)
foreach(ts ${all_ts_files})
  get_filename_component(name ${ts} NAME)
  file(READ ${ts} committed)
  if(committed MATCHES "type=\"(unfinished|vanished|obsolete)\"")
    string(APPEND faults "${name} has texts ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "every translation file is up to date and complete")
