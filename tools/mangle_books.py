#!/usr/bin/env python3
"""Open damaged copies of books and report any that crash or hang the reader.

usage: mangle_books.py BOOKDUMP BOOK[::ENTRY]... [--copies N] [--seed S] [--timeout SECONDS] [--jobs J]
                       [--memcheck]

Each book is cut short at random lengths and has random bits flipped, most of them near its two
ends, where the tables of most formats lie. Every copy is opened twice, once for its text and once
for its information (which decodes the pictures too). A copy whose run ends by a signal, with a
status other than 0 or 1, or with a sanitizer's report, has crashed; one that runs out of time has
hung. Build BOOKDUMP with the sanitizers (preset asan) to make that count.

With --memcheck every run goes through valgrind's memcheck, which sees what the sanitizers do not:
a branch taken on, or output made of, bytes that nothing wrote. Give it a build without the
sanitizers, such as the release build. A copy that memcheck reports on has crashed too. Such a run
takes many times as long, so it is allowed twenty times the timeout.

The same seed makes the same copies. Each copy that crashed or hung is listed with the first line of
its report and left in the folder that is named; the exit status is then 1.
"""
import argparse
import random
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

EDGE = 1024  # bytes at each end that get most of the flips

# The status of a run that memcheck reports on: one that bookdump never ends with itself.
MEMCHECK_STATUS = 86
# A run under memcheck takes some ten to fifty times as long; valgrind's start adds a second.
MEMCHECK_SLOWDOWN = 20
MEMCHECK = ["valgrind", "--tool=memcheck", "--quiet", f"--error-exitcode={MEMCHECK_STATUS}",
            # Leaks are the address sanitizer's to find; looking for them makes every run longer.
            "--leak-check=no"]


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
        return f"no answer in {timeout:g} s"
    report = result.stderr.decode(errors="replace")
    if result.returncode not in (0, 1) or "Sanitizer" in report or "runtime error" in report:
        return f"status {result.returncode}: {first_report_line(report)[:200]}"
    return None


def first_report_line(report):
    """The line that says what a sanitizer or memcheck found, or nothing."""
    for line in report.splitlines():
        if "ERROR" in line or "runtime error" in line:
            return line
        # Memcheck leads each line with the process number; its warnings are not findings.
        memcheck = re.match(r"==\d+== (\S.*)", line)
        if memcheck and not memcheck[1].startswith("Warning"):
            return memcheck[1]
    return ""


def check(bookdump, path, entry, timeout):
    """Bookdump is the command that runs it, with valgrind in front under memcheck."""
    extra = [entry] if entry else []
    for mode in ([], ["--info"]):
        fault = run([*bookdump, *mode, str(path), *extra], timeout)
        if fault:
            return fault
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bookdump")
    parser.add_argument("books", nargs="+", help="a path, or a path and an entry joined by ::")
    parser.add_argument("--copies", type=int, default=40, help="damaged copies of each book")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--timeout", type=float, default=30, help="for a run without memcheck")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--memcheck", action="store_true", help="run the dump under valgrind's memcheck")
    args = parser.parse_args()

    bookdump, timeout = [args.bookdump], args.timeout
    if args.memcheck:
        if not shutil.which(MEMCHECK[0]):
            parser.error("--memcheck needs valgrind")
        bookdump, timeout = MEMCHECK + bookdump, timeout * MEMCHECK_SLOWDOWN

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
        faults = list(pool.map(lambda item: (item, check(bookdump, *item, timeout)), work))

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
