# folivo_layer(<folder> [EXCLUDE <regex>] [USES <library>...] [PRIVATE <library>...])
#
# Makes the library folivo_<folder> of the sources in src/<folder>. A layer's headers are reached
# through a link in the build tree that only its users have on their include path, so an include
# that reaches upward does not compile.
function(folivo_layer folder)
  cmake_parse_arguments(LAYER "" "EXCLUDE" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" target "folivo_${folder}")

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
  endif()
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATE})

  if(NOT folder MATCHES "/")
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
