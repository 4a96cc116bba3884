find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# folivo_picture(<name> <height>...)
#
# Draws artwork/<name>.svg in each of the heights, listed from the least up. A strip of icons is one
# picture whose cells lie side by side.
function(folivo_picture name)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/artwork/${name}.svg)
  file(GLOB sources artwork/*.svg)  # one source may show another
  foreach(height ${ARGN})
    set(picture ${name}-${height}.png)
    add_custom_command(OUTPUT ${picture} DEPENDS ${source} ${sources} VERBATIM
                       COMMAND ${RSVG_CONVERT} --height ${height} --output ${picture} ${source})
    set_property(DIRECTORY APPEND PROPERTY FOLIVO_PICTURES ${picture})
  endforeach()
endfunction()

# Makes the library that holds every picture named so far.
function(folivo_embed_pictures library)
  get_property(pictures DIRECTORY PROPERTY FOLIVO_PICTURES)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/embed_pictures.cmake)
  add_custom_command(OUTPUT embedded_pictures.cpp DEPENDS ${pictures} ${script} VERBATIM
                     COMMAND ${CMAKE_COMMAND} "-DPICTURES=${pictures}" -DOUTPUT=embedded_pictures.cpp -P ${script})
  add_library(${library} STATIC embedded_pictures.cpp)
  target_include_directories(${library} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()
