# libmpg123, the recordings' decoder, as the target Mpg123::Mpg123: Debian's libmpg123-dev
# through pkg-config; for Windows the static library that scripts/windows-qt cross-builds from
# Debian's source into the Windows Qt's prefix (found through CMAKE_PREFIX_PATH).
if(WIN32)
  find_path(MPG123_INCLUDE_DIR mpg123.h PATH_SUFFIXES include NO_CMAKE_FIND_ROOT_PATH)
  find_library(MPG123_LIBRARY NAMES libmpg123.a mpg123 PATH_SUFFIXES lib NO_CMAKE_FIND_ROOT_PATH)
  if(NOT MPG123_INCLUDE_DIR OR NOT MPG123_LIBRARY)
    message(FATAL_ERROR "libmpg123 for Windows not found in CMAKE_PREFIX_PATH: run scripts/windows-qt")
  endif()
  add_library(Mpg123::Mpg123 STATIC IMPORTED)
  # The static library reaches for the shell's path functions.
  set_target_properties(Mpg123::Mpg123 PROPERTIES IMPORTED_LOCATION ${MPG123_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${MPG123_INCLUDE_DIR} INTERFACE_LINK_LIBRARIES shlwapi)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET GLOBAL libmpg123)
  add_library(Mpg123::Mpg123 ALIAS PkgConfig::MPG123)
endif()
