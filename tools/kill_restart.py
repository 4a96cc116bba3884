#!/usr/bin/env python3
"""Kills the reader with SIGKILL at random moments while it turns pages and saves its state, and checks
after each kill that the next start finds whole files: its settings, its recent list with the book,
every bookmark that had been confirmed, and a saved reading position.

    tools/kill_restart.py [--runs 200] [--seed 1] [--display :22] build/bin/folivo2

Needs Xvfb already running on the display, and xdotool. Works in a fresh home folder of its own.
"""

import argparse
import os
import random
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

SETTINGS_SIZE = 8 + 7052
RECENT_SIZE = 8 + 32 * 1572
MARKS_HEADER = 8 + 12 + 4 + 4 + 4 * 64
BOOKMARK_SIZE = 276


def whole_settings(path):
    data = path.read_bytes() if path.exists() else b""
    return len(data) == SETTINGS_SIZE and data.startswith(b"fovsave2"), data


def recent_book(path):
    """The path and position of the first entry, or None when the file is not whole."""
    data = path.read_bytes() if path.exists() else b""
    if len(data) != RECENT_SIZE or not data.startswith(b"fovrecl1"):
        return None
    entry = data[8 : 8 + 1572]
    name = entry[:520].decode("utf-16-le").split("\0")[0]
    length, position = struct.unpack_from("<ii", entry, 1556)
    return name, position, length


def bookmark_count(path):
    """None when the marks file is not whole."""
    if not path.exists():
        return 0
    data = path.read_bytes()
    if len(data) < MARKS_HEADER + 8 or not data.startswith(b"fovbmkm1"):
        return None
    (markers,) = struct.unpack_from("<I", data, MARKS_HEADER)
    at = MARKS_HEADER + 4 + 8 * markers
    if len(data) < at + 4:
        return None
    (bookmarks,) = struct.unpack_from("<I", data, at)
    return bookmarks if len(data) == at + 4 + BOOKMARK_SIZE * bookmarks else None


def xdotool(*arguments, env, timeout=10):
    result = subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True, timeout=timeout)
    return result.stdout.strip()


def wait_for_window(pid, env, patience=15.0):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        found = xdotool("search", "--onlyvisible", "--pid", str(pid), env=env).split()
        if found:
            return found[-1]
        time.sleep(0.05)
    return None


def make_book(path):
    with open(path, "w", encoding="utf-8") as book:
        for number in range(1, 6001):
            book.write(f"Paragraph {number} tells of a quiet river, of the town on its bank and of its people.\n")


class Run:
    def __init__(self, args):
        self.args = args
        self.random = random.Random(args.seed)
        self.home = Path(tempfile.mkdtemp(prefix="folivo2-kill-"))
        runtime = self.home / "run"
        runtime.mkdir(mode=0o700)
        self.env = dict(os.environ, HOME=str(self.home), XDG_CONFIG_HOME=str(self.home / ".config"),
                        XDG_RUNTIME_DIR=str(runtime), DISPLAY=args.display, QT_QPA_PLATFORM="xcb")
        self.env.pop("XDG_DOCUMENTS_DIR", None)
        self.book = self.home / "novel.txt"
        make_book(self.book)
        self.data = self.home / "Folivo2"
        self.confirmed = 0
        self.counts = dict(runs=0, bookmarks_confirmed=0, faults=0, most_temporaries_left=0)

    def fault(self, text):
        self.counts["faults"] += 1
        print(f"run {self.counts['runs']}: {text}", flush=True)

    def check_files(self):
        settings_whole, _ = whole_settings(self.data / "conff25_folivo2.ini")
        if not settings_whole:
            self.fault("the settings file is not whole")
        recent = recent_book(self.data / "reclf25_folivo2.ini")
        if recent is None:
            self.fault("the recent list is not whole")
        elif not recent[0].endswith("novel.txt"):
            self.fault(f"the recent list begins with {recent[0]!r}")
        elif not 0 <= recent[1] <= recent[2]:
            self.fault(f"the saved position {recent[1]} is outside the text of {recent[2]}")
        count = bookmark_count(self.home / "novel.txt.fvm")
        if count is None:
            self.fault("the marks file is not whole")
        elif count < self.confirmed:
            self.fault(f"{self.confirmed - count} confirmed bookmarks are lost")
        left = [p for folder in (self.home, self.data) if folder.exists() for p in folder.glob(".folivo2-*.tmp")]
        # A kill in the middle of a save leaves its temporary file; the next start clears the data folder.
        self.counts["most_temporaries_left"] = max(self.counts["most_temporaries_left"], len(left))

    def add_bookmark(self, window):
        before = bookmark_count(self.home / "novel.txt.fvm") or 0
        # The left soft key's menu: Open, File, Text, Bookmarks; its first item adds one.
        for key in ["F1", "Down", "Down", "Down", "Right", "Return"]:
            xdotool("key", key, env=self.env)
            time.sleep(0.05)
        time.sleep(0.3)
        xdotool("type", f"mark {self.confirmed}", env=self.env)
        xdotool("key", "F1", env=self.env)
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            if (bookmark_count(self.home / "novel.txt.fvm") or 0) > before:
                self.confirmed += 1
                self.counts["bookmarks_confirmed"] += 1
                return
            time.sleep(0.02)
        xdotool("key", "Escape", env=self.env)

    def act(self, window, killed):
        actions = [["Down"], ["Down"], ["Down"], ["Up"], ["0"], ["4"], ["5"], ["Next"]]
        while not killed.is_set():
            if self.random.random() < 0.15:
                self.add_bookmark(window)
            else:
                xdotool("key", *self.random.choice(actions), env=self.env)
            time.sleep(self.random.uniform(0.0, 0.1))

    def once(self, first):
        arguments = [self.args.reader] + ([str(self.book)] if first else [])
        reader = subprocess.Popen(arguments, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = wait_for_window(reader.pid, self.env)
        if window is None:
            self.fault("no window came up")
            reader.kill()
            reader.wait()
            return
        xdotool("windowactivate", "--sync", window, env=self.env)
        title = xdotool("getwindowname", window, env=self.env)
        if title != "novel.txt":
            self.fault(f"the window shows {title!r}, not the book")
        killed = threading.Event()

        def kill():
            killed.set()
            reader.send_signal(signal.SIGKILL)

        timer = threading.Timer(self.random.uniform(0.0, 2.5), kill)
        timer.start()
        try:
            self.act(window, killed)
        except subprocess.SubprocessError:
            pass
        timer.join()
        reader.wait()

    def main(self):
        # A clean first session stores settings and a position that the kills must not lose.
        reader = subprocess.Popen([self.args.reader, str(self.book)], env=self.env)
        window = wait_for_window(reader.pid, self.env)
        xdotool("windowactivate", "--sync", window, env=self.env)
        for key in ["Down", "Down", "4"]:
            xdotool("key", key, env=self.env)
            time.sleep(0.2)
        reader.send_signal(signal.SIGTERM)
        reader.wait()
        self.check_files()
        for run in range(self.args.runs):
            self.counts["runs"] = run + 1
            self.once(first=False)
            self.check_files()
        print(" ".join(f"{name} {value}" for name, value in self.counts.items()))
        print(f"home {self.home}")
        return 1 if self.counts["faults"] else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("reader")
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--display", default=os.environ.get("DISPLAY", ":0"))
    args = parser.parse_args()
    sys.exit(Run(args).main())


if __name__ == "__main__":
    main()
