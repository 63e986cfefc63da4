# The Windows program's installed tree: the program and the checker at the top, the sample book
# in book/ beside them. Included by packaging/Packaging.cmake on Windows builds.
install(TARGETS pimpoly pimpoly-check RUNTIME DESTINATION .)
install(DIRECTORY ${PIMPOLY_BOOK_DIR}/ DESTINATION book)
