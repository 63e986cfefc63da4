# Pimpoly on the Linux desktop: what `cmake --install` puts beside the program and the sample
# book (the menu entry, the icons, the AppStream metainfo) and the Debian package made by CPack.
# The Windows program has its own tree and installer (cmake/Windows.cmake, packaging/windows).
#
# Included once from the top-level CMakeLists.txt, after every target exists.

set(PIMPOLY_APP_ID cz.pimpoly.Pimpoly)
set(pimpoly_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
# The icon pictures that render-art draws for the program's resources (src/art).
set(pimpoly_art_dir ${PROJECT_BINARY_DIR}/src/art/pictures)

# --- Installation -------------------------------------------------------------------------------

# The menu entry starts the program in the installed sample book, as the program reads its content
# tree from its working directory; a folder given to the entry (dropped on the launcher, or
# "Open with" in a file manager) is passed on as the book to open instead. The entry claims no
# file type: Pimpoly does not become the program that opens folders. The book's folder is known
# only when installing: `cmake --install --prefix` and CPack choose the prefix then, so the entry
# is written by the install script.
install(CODE "
  set(dataDir \"${CMAKE_INSTALL_DATADIR}\")
  if(NOT IS_ABSOLUTE \"\${dataDir}\")
    set(dataDir \"\${CMAKE_INSTALL_PREFIX}/\${dataDir}\")
  endif()
  set(PIMPOLY_CONTENT_DIR \"\${dataDir}/pimpoly\")
  set(PIMPOLY_ICON_NAME \"${PIMPOLY_APP_ID}\")
  set(entry \"\${dataDir}/applications/${PIMPOLY_APP_ID}.desktop\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${entry}\")
  file(READ \"${pimpoly_packaging_dir}/${PIMPOLY_APP_ID}.desktop.in\" template)
  string(CONFIGURE \"\${template}\" text @ONLY)
  file(WRITE \"\$ENV{DESTDIR}\${entry}\" \"\${text}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")

# The icon in the sizes of the hicolor theme, named after the application's id.
foreach(size 16 32 48 256)
  install(FILES ${pimpoly_art_dir}/icon_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${PIMPOLY_APP_ID}.png)
endforeach()
install(FILES ${pimpoly_art_dir}/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${PIMPOLY_APP_ID}.svg)

install(FILES ${pimpoly_packaging_dir}/${PIMPOLY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Who made what, and under which licence: GPL-3.0-or-later for the program and the sample book,
# the SIL Open Font License 1.1 for the font family. Debian's machine-readable format.
install(FILES ${pimpoly_packaging_dir}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Documents installed compressed as Debian wants them: gzip at its best, with no file name and
# no time in the header, so that the same source gives the same bytes.
set(pimpoly_gzipped_dir ${PROJECT_BINARY_DIR}/packaging/gz)
set(pimpoly_gzipped)
function(pimpoly_install_gzipped source name destination)
  set(gz ${pimpoly_gzipped_dir}/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pimpoly_gzipped_dir}
    COMMAND sh -c "gzip -9n < \"$0\" > \"$1\"" ${source} ${gz}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  set(pimpoly_gzipped ${pimpoly_gzipped} ${gz} PARENT_SCOPE)
  install(FILES ${gz} DESTINATION ${destination})
endfunction()

# The package's changelog. Its version is the package's: the project is its own upstream, a
# Debian "native" package, whose changelog Debian names changelog.gz.
pimpoly_install_gzipped(${pimpoly_packaging_dir}/debian/changelog changelog ${CMAKE_INSTALL_DOCDIR})

# The manual pages of the program and of the checker, written by hand.
foreach(page pimpoly.1 pimpoly-check.1)
  pimpoly_install_gzipped(${pimpoly_packaging_dir}/man/${page} ${page}
                          ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

add_custom_target(package-docs ALL DEPENDS ${pimpoly_gzipped})

# --- The Debian package -------------------------------------------------------------------------

set(PIMPOLY_MAINTAINER "Pimpoly developers <developers@pimpoly.cz>"
    CACHE STRING "Maintainer of the Debian package: name <e-mail>")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimpoly)
set(CPACK_PACKAGE_VENDOR "Pimpoly")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${PIMPOLY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture book of English rhymes for children")
# Lines of the package's long description, as Debian tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Pimpoly is a picture book of short English rhymes for children, arranged"
  "by the seasons of the year, with each rhyme's recording and its name in"
  "English, Slovak and Czech. Children listen to the rhymes, build their own"
  "playlist in the magic box and print colouring pages. The interface is"
  "Czech. The package includes a sample book.")
set(CPACK_STRIP_FILES ON)

# The package installs under /usr. CPack stages it with DESTDIR, so that the install script sees
# the real prefix and the menu entry names the folder where the book will be.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PIMPOLY_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (the Qt 6 libraries, libqt6multimedia6 among them, whose audio
# sink plays through PulseAudio, and libmpg123, which decodes the recordings) come from
# dpkg-shlibdeps. What the program needs at run time in other ways is listed here: Qt's Czech
# texts, the letters of the built-in pictures and of the picture menu's title (DejaVu) and the
# About box's faces.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, fonts-dejavu-core, fonts-liberation, fonts-inter")

include(CPack)
