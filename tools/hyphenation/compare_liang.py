#!/usr/bin/env python3
"""Compare the reader's hyphenation with a plain Liang matcher over the same TeX patterns.

usage: compare_liang.py HYPHENATE DICTIONARY PATTERNS WORDS

HYPHENATE is build/bin/hyphenate, DICTIONARY the compiled file it reads, PATTERNS the hyphen
source it was compiled from (hyph_ru_RU.dic and the like) and WORDS a UTF-8 text (or .xz) whose
distinct words of two or more letters are compared. The reader never breaks after a word's first
letter or before its last, so neither does the matcher. Exceptions at the end of the source count
as whole words. Prints the share of words that both break alike, and the first differences.
"""
import lzma
import re
import subprocess
import sys
from pathlib import Path


def read_patterns(path):
    lines = Path(path).read_bytes().split(b"\n")
    encoding = lines[0].strip().decode("ascii").lower()
    patterns, exceptions, in_exceptions = {}, {}, False
    for raw in lines[1:]:
        line = raw.decode(encoding).strip()
        in_exceptions |= line.startswith("\\hyphenation")
        if not line or line[0] in "%#{}\\" or line != line.lower():
            continue
        if in_exceptions:
            exceptions[line.replace("-", "")] = line
            continue
        letters = re.sub(r"\d", "", line)
        values = [0] * (len(letters) + 1)
        at = 0
        for c in line:
            if c.isdigit():
                values[at] = int(c)
            else:
                at += 1
        patterns[letters] = values
    return patterns, exceptions


def breaks(word, patterns, exceptions):
    """The numbers of letters before each break."""
    lower = word.lower().replace("ё", "е")
    if lower in exceptions:
        found, count = set(), 0
        for c in exceptions[lower]:
            if c == "-":
                found.add(count)
            else:
                count += 1
    else:
        padded = "." + lower + "."
        values = [0] * (len(padded) + 1)
        for i in range(len(padded)):
            for j in range(i + 1, len(padded) + 1):
                for k, value in enumerate(patterns.get(padded[i:j], ())):
                    values[i + k] = max(values[i + k], value)
        found = {q for q in range(1, len(lower)) if values[q + 1] % 2}
    return {q for q in found if 2 <= q <= len(word) - 2}


def shown(word, points):
    return "".join(("-" if q in points else "") + c for q, c in enumerate(word))


def main(hyphenate, dictionary, source, words_path):
    data = Path(words_path).read_bytes()
    text = (lzma.decompress(data) if words_path.endswith(".xz") else data).decode("utf-8-sig")
    patterns, exceptions = read_patterns(source)
    alphabet = "".join(sorted({c for p in patterns for c in p if c != "."}))
    words = sorted({w for w in re.findall(f"[{re.escape(alphabet + alphabet.upper())}ёЁ]+", text)
                    if len(w) >= 2})
    ours = subprocess.run([hyphenate, dictionary], input="\n".join(words) + "\n", capture_output=True,
                          text=True, check=True).stdout.split("\n")
    differing = [(w, o) for w, o in zip(words, ours) if o != shown(w, breaks(w, patterns, exceptions))]
    print(f"words {len(words)} agree {len(words) - len(differing)} "
          f"share {100.0 * (len(words) - len(differing)) / len(words):.2f}%")
    for word, our in differing[:20]:
        print(f"  ours {our}  matcher {shown(word, breaks(word, patterns, exceptions))}")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
