# libmpg123, the recordings' decoder, as the target Mpg123::Mpg123: Debian's libmpg123-dev
# through pkg-config. The Windows build has its own (cmake/Windows.cmake).
if(NOT TARGET Mpg123::Mpg123)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET GLOBAL libmpg123)
  add_library(Mpg123::Mpg123 ALIAS PkgConfig::MPG123)
endif()
