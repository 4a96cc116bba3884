# Checks that each type the desktop entry offers is named by the shared MIME database or by our own
# MIME package, and that none is a general type that belongs to other programs.
# usage: cmake -DENTRY=<desktop file> -DOWN=<our MIME package> -DSHARED=<shared MIME package> -P <this>
file(READ ${ENTRY} entry)
string(REGEX MATCH "\nMimeType=([^\n]*)" line "${entry}")
set(types "${CMAKE_MATCH_1}")
if(NOT types)
  message(FATAL_ERROR "${ENTRY} offers no types")
endif()

file(READ ${OWN} own)
file(READ ${SHARED} shared)
set(general "^(text/plain|text/html|application/xhtml\\+xml|application/xml|application/zip|application/gzip|application/vnd\\.rar|application/octet-stream)$")
foreach(type ${types})
  if(type MATCHES "${general}")
    message(SEND_ERROR "${type} is opened by other programs, not by a book reader")
  endif()
  string(FIND "${own}${shared}" "<mime-type type=\"${type}\"" at)
  if(at EQUAL -1)
    message(SEND_ERROR "no MIME package names ${type}")
  endif()
endforeach()
