/*
 * Builds a TCR file: a signature, 256 phrases in the order of their codes, then the codes
 * themselves.
 */
#include "support/containers/tcr_builder.h"

#include "base/byte_writer.h"

namespace folivo {

Bytes BuildTcr(std::string_view codes, const std::map<char, std::string>& phrases) {
  ByteWriter tcr;
  tcr.Chars("!!8-Bit!!");
  for (int number = 0; number < 256; ++number) {
    const char code = static_cast<char>(number);
    const std::string phrase = phrases.contains(code) ? phrases.at(code) : std::string(1, code);
    // The length takes one byte, so a phrase may have at most 255.
    tcr.U8(phrase.size()).Chars(phrase);
  }
  return tcr.Chars(codes).Release();
}

}  // namespace folivo
