# The Debian package, made by `cpack` in the build folder. dpkg-shlibdeps finds the libraries the
# program links with; what it loads by name is added here.

# folivo_owner_package(<variable> <pattern>) names the installed package that holds a file matching
# the pattern, so the dependency is right for the release of Debian the package is built on.
function(folivo_owner_package variable pattern)
  execute_process(COMMAND dpkg-query --search ${pattern} OUTPUT_VARIABLE owners RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX MATCH "^[^:,]+" owner "${owners}")
  if(failed OR NOT owner)
    message(FATAL_ERROR "No installed package holds ${pattern}, which the reader needs when it runs")
  endif()
  set(${variable} ${owner} PARENT_SCOPE)
endfunction()

find_program(DPKG_QUERY dpkg-query)
if(NOT DPKG_QUERY)
  return()
endif()

folivo_owner_package(qt_platform "*/qt6/plugins/platforms/libqxcb.so")
folivo_owner_package(archive_library "*/libarchive.so.13")  # as RarReader loads it
folivo_owner_package(system_font "*/DejaVuSans.ttf")        # the face of the default settings

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME folivo2)
set(FOLIVO_MAINTAINER "Folivo2 developers <folivo2@localhost>" CACHE STRING "Who the package names as its maintainer")
set(CPACK_PACKAGE_CONTACT ${FOLIVO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "e-book reader with a Russian interface")
set(CPACK_PACKAGE_DESCRIPTION "Folivo2 reads FictionBook (also zipped), CHM, Palm DOC, zTXT, TCR and
Rocket e-books, RTF, Word, DOCX, OpenDocument and AbiWord documents, HTML
and plain text, also inside ZIP, gzip and RAR archives. It hyphenates
Russian and English text, keeps bookmarks and the reading place of each
book, and scrolls by itself.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${qt_platform}, ${archive_library}, ${system_font}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, fonts-paratype, fonts-liberation")
include(CPack)
