#!/usr/bin/env python3
"""Open damaged copies of books and report any that crash or hang the reader.

usage: mangle_books.py BOOKDUMP BOOK[::ENTRY]... [--copies N] [--seed S] [--timeout SECONDS] [--jobs J]

Each book is cut short at random lengths and has random bits flipped, most of them near its two
ends, where the tables of most formats lie. Every copy is opened twice, once for its text and once
for its information (which decodes the pictures too). A copy whose run ends by a signal, with a
status other than 0 or 1, or with a sanitizer's report, has crashed; one that runs out of time has
hung. Build BOOKDUMP with the sanitizers (preset asan) to make that count. The same seed makes the
same copies. Exits 1 when any copy crashed or hung, and leaves those copies in the folder it names.
"""
import argparse
import random
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

EDGE = 1024  # bytes at each end that get most of the flips


def truncated(data, rng):
    return data[:rng.randrange(len(data))]


def flipped(data, rng):
    copy = bytearray(data)
    for _ in range(rng.randint(1, 4)):
        if rng.random() < 0.8 and len(copy) > 2 * EDGE:
            offset = rng.randrange(EDGE) if rng.random() < 0.5 else len(copy) - 1 - rng.randrange(EDGE)
        else:
            offset = rng.randrange(len(copy))
        copy[offset] ^= 1 << rng.randrange(8)
    return bytes(copy)


def overwritten(data, rng):
    """A number in a table that is wildly wrong rather than a little."""
    copy = bytearray(data)
    offset = rng.randrange(max(1, min(len(copy), 2 * EDGE) - 4))
    if rng.random() < 0.5:
        offset = max(0, len(copy) - 4 - offset)
    copy[offset:offset + 4] = rng.choice([b"\xff\xff\xff\xff", b"\0\0\0\0", b"\xff\xff\xff\x7f",
                                          rng.randbytes(4)])
    return bytes(copy[:len(data)])


MANGLERS = [truncated, flipped, flipped, overwritten]


def run(command, timeout):
    """None when all went well, else what went wrong."""
    try:
        result = subprocess.run(command, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return f"no answer in {timeout} s"
    report = result.stderr.decode(errors="replace")
    if result.returncode not in (0, 1) or "Sanitizer" in report or "runtime error" in report:
        lines = [line for line in report.splitlines() if "ERROR" in line or "runtime error" in line]
        return f"status {result.returncode}: {(lines or [''])[0][:200]}"
    return None


def check(bookdump, path, entry, timeout):
    extra = [entry] if entry else []
    for mode in ([], ["--info"]):
        fault = run([bookdump, *mode, str(path), *extra], timeout)
        if fault:
            return fault
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bookdump")
    parser.add_argument("books", nargs="+", help="a path, or a path and an entry joined by ::")
    parser.add_argument("--copies", type=int, default=40, help="damaged copies of each book")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=30)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    folder = Path(tempfile.mkdtemp(prefix="mangled-"))
    work = []
    for number, book in enumerate(args.books):
        path, _, entry = book.partition("::")
        data = Path(path).read_bytes()
        if not data:
            continue
        for copy in range(args.copies):
            mangle = MANGLERS[copy % len(MANGLERS)]
            target = folder / f"{number:03}-{copy:03}-{mangle.__name__}-{Path(path).name}"
            target.write_bytes(mangle(data, rng))
            work.append((target, entry))

    with ThreadPoolExecutor(args.jobs) as pool:
        faults = list(pool.map(lambda item: (item, check(args.bookdump, *item, args.timeout)), work))

    bad = 0
    for (target, entry), fault in faults:
        if fault:
            bad += 1
            print(f"FAIL {target}{'::' + entry if entry else ''}: {fault}")
        else:
            target.unlink()
    print(f"{len(work) - bad} passed, {bad} failed")
    if bad:
        print(f"the copies that failed are in {folder}")
    else:
        folder.rmdir()
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
