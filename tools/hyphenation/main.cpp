// Makes a hyphenation dictionary of a file of TeX patterns.

#include <iostream>

#include "pattern_compiler.h"
#include "platform/file.h"
#include "platform/path.h"

int main(int argc, char** argv) {
  using namespace folivo;
  // Returns the exit code, so each failure is a single return statement. For a wrong argument
  // count the second text lists the expected arguments instead of a path.
  const auto fail = [](const char* what, const char* path) {
    std::cerr << "make_hyphen_dictionary: " << what << ' ' << path << '\n';
    return 1;
  };
  if (argc != 3) return fail("expected", "PATTERNS DICTIONARY");

  // 16 x 1048576 bytes, or 16 MiB.
  constexpr size_t kMaxSourceSize = 16 << 20;
  const auto source = ReadWholeFile(PathFromHost(argv[1]), kMaxSourceSize);
  if (!source) return fail("cannot read", argv[1]);
  const auto dictionary = CompileHyphenPatterns(AsChars(*source));
  if (!dictionary) return fail("unknown encoding or too many patterns in", argv[1]);
  // Writing comes last, so a source that fails to compile leaves an existing dictionary untouched.
  return WriteWholeFile(PathFromHost(argv[2]), *dictionary) ? 0 : fail("cannot write", argv[2]);
}
