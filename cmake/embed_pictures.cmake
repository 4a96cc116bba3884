# Writes the definition of EmbeddedPictures() to OUTPUT. PICTURES lists files named <name>-<height>.png.
set(arrays "")
set(rows "")
foreach(picture ${PICTURES})
  string(MAKE_C_IDENTIFIER ${picture} array)
  file(READ ${picture} hex HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes ${hex})
  string(APPEND arrays "  static constexpr uint8_t ${array}[] = {${bytes}};\n")
  string(REGEX MATCH "^(.*)-([0-9]+)\\.png$" parts ${picture})
  string(APPEND rows "      {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}, ${array}},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"resources/embedded_pictures.h\"

std::span<const folivo::EmbeddedPicture> folivo::EmbeddedPictures() {
${arrays}  static constexpr EmbeddedPicture kPictures[] = {
${rows}  };
  return kPictures;
}
")
