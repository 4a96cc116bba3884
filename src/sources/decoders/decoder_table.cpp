#include "sources/decoders/decoder_table.h"

#include "sources/decoders/palm_doc_decoder.h"
#include "sources/decoders/pass_through_decoder.h"
#include "sources/decoders/tcr_decoder.h"
#include "sources/decoders/word/word_doc_decoder.h"

namespace folivo {
namespace {

// Gives nothing for a stream of another kind, and an UnsupportedDecoder for one that it refuses.
using DecoderProbe = std::unique_ptr<TextDecoder> (*)(BookStream&);

constexpr std::initializer_list<DecoderProbe> kDecoders = {ProbeWord, ProbePalmDoc, ProbeTcr};

}  // namespace

std::unique_ptr<TextDecoder> ProbeDecoder(BookStream& stream) {
  for (const DecoderProbe probe : kDecoders) {
    if (auto decoder = probe(stream)) return decoder;
  }
  return std::make_unique<PassThroughDecoder>(stream);
}

}  // namespace folivo
