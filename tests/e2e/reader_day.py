#!/usr/bin/env python3
"""A reader's day with the real program, on a display of its own, with real key and pointer events.

usage: reader_day.py PROGRAM EDITION [--displays FIRST-LAST]

The reader starts for the first time on its help book, opens a packed book through its browser,
pages with a key, the wheel and a tap, finds a rare word, bookmarks that page, makes the font
larger, autoscrolls, exports the book as HTML and quits; started again, it shows the same page.

Everything is observed from outside: the window's title, its pixels, and the files that the reader
keeps in a home folder of its own. Each step waits for what it expects to see, and fails with a
screenshot when that does not come. The run folder is PROGRAM's folder's sibling e2e/EDITION; the
browser gets there from the help book's folder.
"""
import argparse
import fcntl
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True  # the modules beside this one stay as they are in the source tree

from packed_book import RARE_CHAPTER, CHAPTERS, RARE_WORD, TITLE, write_packed_book
from stored_files import bookmarks, main_font_size, recent_entries
from x_display import SCREEN_HEIGHT, SCREEN_WIDTH, Display, Failure, wait_for

EDITIONS = ("pocketpc", "smartphone")
BOOK_ZIP, BOOK_MEMBER = "reader-day.zip", "reader-day.fb2"
HELP_TITLE, HELP_BOOK = "Folivo2Help.fb2", "Folivo2Help.fbz"
RUNS_FOLDER = "e2e"  # beside the program's folder; the browser finds it by its initial
BOOKMARK_TEXT = "evening"

# Coarse bits (x_display.Screenshot.change) by which a page differs from another. Turning a page or
# moving the autoscroll bar by a row changes thousands; the clock under the text changes none.
PAGE_CHANGE = 200
# The same page after a restart may still differ where letters cross the clock under the text, whose
# digits change with the minute: a few hundred bits at the edges of those letters.
SAME_PAGE = 1200
# The reader takes a key that comes within its debounce interval (80 ms by default) after the last
# one for a bounce. A person cannot press that fast; the day keeps its keys this far apart.
KEY_GAP = 0.25


class Reader:
    """One run of the program."""

    def __init__(self, display, program, environment, log_path, keep):
        self.display, self.keep = display, keep
        with open(log_path, "ab") as log:
            self.process = subprocess.Popen([program], env=environment, stdout=log, stderr=subprocess.STDOUT)
        self.window = None
        self.bar = self.page = self.reader_bar = None
        self.last_reaction = 0.0
        self.last_shot = None

    # What is seen.

    def alive(self):
        if self.process.poll() is not None:
            raise Failure(f"the reader ended with status {self.process.returncode}")
        return True

    def windows(self):
        self.alive()
        return self.display.visible_windows(self.process.pid)

    def wait_for_title(self, title):
        def titled():
            return next((w for w in self.windows() if self.display.window_name(w) == title), None)

        window = wait_for(titled, f"a window titled {title}")
        if self.window is None:
            self.window = window
            self.pointer_aside()
            self.display.xdotool("windowfocus", str(window))
            wait_for(lambda: self.display.xdotool("getwindowfocus", check=False).strip() == str(window),
                     "the keyboard focus")
        return window

    def shot(self):
        def taken():
            self.alive()
            return self.display.screenshot(self.window)

        self.last_shot = wait_for(taken, "a screenshot")
        return self.last_shot

    def measure(self, shot):
        """Finds the soft key bar at the bottom by its top border; the status line lies just above it."""
        left = lambda y: shot.rows(y, y + 1)[:4]
        bar_top = shot.height - 1
        while bar_top > 0 and left(bar_top) == left(shot.height - 1):
            bar_top -= 1
        self.bar = (bar_top, shot.height)
        self.page = (0, bar_top - 2 * (shot.height - bar_top))
        if self.page[1] < shot.height // 2:
            raise Failure(f"no soft key bar found in a window of {shot.width} x {shot.height}")

    def bar_of(self, shot):
        return shot.rows(*self.bar)

    def page_change(self, shot, other):
        return shot.change(other, *self.page)

    def settled(self):
        """A screenshot of the window once two in a row are alike."""
        def alike():
            before, after = self.last_shot, self.shot()
            same = (before and before.width == after.width and before.height == after.height and
                    after.change(before, 0, after.height) == 0)
            return after if same else None

        self.shot()
        return wait_for(alike, "the window to keep still")

    def wait_for_page(self, before, what):
        """The settled page once it differs from `before` and no menu or dialog covers it."""
        def turned():
            shot = self.settled()
            return shot if self.shows_page(shot) and self.page_change(shot, before) > PAGE_CHANGE else None

        shot = wait_for(turned, what)
        self.last_reaction = time.monotonic()
        self.keep(shot, what)
        return shot

    def shows_page(self, shot):
        return len(self.windows()) == 1 and self.bar_of(shot) == self.reader_bar

    def wait_for_reader(self, what):
        shot = wait_for(lambda: (shot := self.settled()) and self.shows_page(shot) and shot, what)
        self.last_reaction = time.monotonic()
        self.keep(shot, what)
        return shot

    def wait_for_dialog(self, what):
        """A dialog or message covers the page: it has soft keys of its own."""
        def shown():
            shot = self.shot()
            return len(self.windows()) == 1 and self.bar_of(shot) != self.reader_bar

        wait_for(shown, what)
        self.last_reaction = time.monotonic()

    # What is done.

    def keys(self, *keys):
        self.display.xdotool("key", "--clearmodifiers", *keys)

    def reader_key(self, key):
        """A key for the page, which must come some time after the last key took effect."""
        time.sleep(max(0.0, self.last_reaction + KEY_GAP - time.monotonic()))
        self.keys(key)

    def type(self, text):
        self.display.xdotool("type", "--delay", "20", text)

    def click(self, x, y, button):
        self.display.xdotool("mousemove", "--window", str(self.window), str(x), str(y))
        self.display.xdotool("click", str(button))
        self.pointer_aside()

    def pointer_aside(self):
        """Out of the way of the menus, where it would pick the item under it."""
        self.display.xdotool("mousemove", str(SCREEN_WIDTH - 1), str(SCREEN_HEIGHT - 1))

    def menu(self, soft_key, *keys):
        """Opens a soft key's menu and goes through it; Right opens a submenu, Return chooses."""
        self.keys(soft_key)
        wait_for(lambda: len(self.windows()) == 2, f"the menu of {soft_key}")
        for key in keys:
            open_menus = len(self.windows())
            self.keys(key)
            if key == "Right":
                wait_for(lambda: len(self.windows()) > open_menus, "a submenu")
        # A command may end the reader.
        wait_for(lambda: self.process.poll() is not None or len(self.windows()) == 1, "the menus to close")

    def wait_for_end(self):
        wait_for(lambda: self.process.poll() is not None, "the reader to end")
        if self.process.returncode != 0:
            raise Failure(f"the reader ended with status {self.process.returncode}")


class Day:
    """The steps of the day, with the folders and the display that they share."""

    def __init__(self, program, edition, displays, keep_shots=False):
        self.program, self.edition = Path(program).resolve(), edition
        self.program_folder = self.program.parent
        runs = self.program_folder.parent / RUNS_FOLDER
        self.check_runs_folder_initial(runs)
        for name in EDITIONS:
            (runs / name).mkdir(parents=True, exist_ok=True)
        self.lock = open(runs / f"{edition}.lock", "w")
        fcntl.flock(self.lock, fcntl.LOCK_EX)  # a second run of this edition waits for the first
        self.folder = runs / edition
        for child in self.folder.iterdir():
            shutil.rmtree(child) if child.is_dir() else child.unlink()
        self.books, self.home, self.runtime = self.folder / "books", self.folder / "home", self.folder / "run"
        for folder in (self.books, self.home, self.runtime):
            folder.mkdir(mode=0o700)
        self.data_folder = self.home / "Folivo2"
        self.shots = self.folder / "shots" if keep_shots else None
        if self.shots:
            self.shots.mkdir()
        self.kept_shots = 0
        self.display = Display(displays, self.folder / "xvfb.log")
        self.reader = None
        self.step = "setting up"

    def check_runs_folder_initial(self, runs):
        others = [p.name for p in runs.parent.iterdir() if p.name[0].lower() == RUNS_FOLDER[0] and p != runs]
        if others:
            raise Failure(f"{runs.parent} holds {others}, which the browser would take for {RUNS_FOLDER}")

    def environment(self):
        sanitizers = {name: value for name, value in os.environ.items() if name.endswith("SAN_OPTIONS")}
        return sanitizers | {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(self.home),
            "XDG_CONFIG_HOME": str(self.home / ".config"),
            "XDG_DATA_HOME": str(self.home / ".local/share"),
            "XDG_CACHE_HOME": str(self.home / ".cache"),
            "XDG_RUNTIME_DIR": str(self.runtime),
            # No session bus: the reader must not hold the backlight of the machine that runs the test.
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.runtime}/no-bus",
            "DISPLAY": self.display.name,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "FOLIVO2_EDITION": self.edition,
        }

    def start(self):
        self.reader = Reader(self.display, self.program, self.environment(), self.folder / "program.log", self.keep)
        return self.reader

    def keep(self, shot, what):
        if self.shots:
            self.kept_shots += 1
            shot.save_png(self.shots / f"{self.kept_shots:02} {what}.png")

    def run(self):
        write_packed_book(self.books / BOOK_ZIP, BOOK_MEMBER)
        for step in (self.first_start, self.open_through_browser, self.page, self.find, self.add_bookmark,
                     self.enlarge_font, self.autoscroll, self.export, self.quit, self.restart):
            self.step = step.__name__
            step()

    def first_start(self):
        reader = self.start()
        reader.wait_for_title(HELP_TITLE)
        shot = wait_for(lambda: (shot := reader.shot()) and not shot.is_plain(0, shot.height // 2) and shot,
                        "the help book's first page")
        reader.measure(shot)
        reader.reader_bar = reader.bar_of(reader.settled())
        entries = wait_for(lambda: recent_entries(self.data_folder), "the recent list")
        if not entries[0].path.endswith(HELP_BOOK):
            raise Failure(f"the first book is {entries[0].path}, not the help book")
        self.font_size = wait_for(lambda: main_font_size(self.data_folder), "the settings file")

    def open_through_browser(self):
        reader = self.reader
        reader.menu("F1", "Return")  # the first command, "Открыть файл"
        reader.wait_for_dialog("the browser")
        # The browser lists the help book's folder. Back goes up a folder, a letter selects the row
        # that begins with it, Return enters. In the run folder, folders come first in name order.
        edition_row = sorted(EDITIONS).index(self.edition) + 1
        reader.keys("Escape", RUNS_FOLDER[0], "Return", *["Down"] * edition_row, "Return",
                    "Down", "Return",  # books
                    "Down", "Return")  # the packed book, alone in its folder
        reader.wait_for_title(BOOK_MEMBER)
        self.shown = reader.wait_for_reader("the packed book's first page")

    def page(self):
        reader = self.reader
        reader.reader_key("Next")
        shot = reader.wait_for_page(self.shown, "the next page after Page Down")
        x, bottom = shot.width // 2, reader.page[1]
        reader.click(x, bottom // 2, 5)  # the wheel, turned towards the user
        shot = reader.wait_for_page(shot, "the next page after a turn of the wheel")
        reader.click(x, bottom * 9 // 10, 1)  # a tap at the bottom of the page
        shot = reader.wait_for_page(shot, "the next page after a tap at the bottom")
        reader.reader_key("Up")
        self.shown = reader.wait_for_page(shot, "the previous page after Up")

    def find(self):
        reader = self.reader
        # "Переход", then "Найти": fourth from the end of its menu, whatever is greyed above it.
        reader.menu("F1", *["Down"] * 4, "Right", *["Up"] * 4, "Return")
        reader.wait_for_dialog("the find dialog")
        reader.type(RARE_WORD.lower())
        reader.keys("Return")
        self.shown = reader.wait_for_page(self.shown, f"the page with {RARE_WORD}")

    def add_bookmark(self):
        reader = self.reader
        reader.menu("F1", *["Down"] * 3, "Right", "Return")  # "Закладки", "Добавить закладку"
        reader.wait_for_dialog("the bookmark dialog")
        reader.keys("ctrl+a")
        reader.type(BOOKMARK_TEXT)
        reader.keys("F1")  # the left soft key, "Сохранить"
        reader.wait_for_reader("the page again after the bookmark")
        marks = wait_for(lambda: bookmarks(self.books / f"{BOOK_MEMBER}.fvm"), "the marks file")
        if [mark.title for mark in marks] != [BOOKMARK_TEXT]:
            raise Failure(f"the marks file holds {marks}")
        self.bookmark = marks[0]

    def enlarge_font(self):
        reader = self.reader
        reader.menu("F2", *["Down"] * 4, "Right", "Return")  # "Шрифт", "Увеличить размер"
        self.shown = reader.wait_for_page(self.shown, "the page in a larger font")

    def autoscroll(self):
        reader = self.reader
        reader.reader_key("F10")
        shot = self.shown
        for step in range(1, 4):
            last = shot
            shot = wait_for(lambda: (now := reader.shot()) and reader.page_change(now, last) > PAGE_CHANGE and now,
                            f"autoscroll's step {step}")
            reader.keep(shot, f"autoscroll's step {step}")
        reader.last_reaction = time.monotonic()
        reader.reader_key("F10")
        self.shown = reader.wait_for_reader("autoscroll to stop")

    def export(self):
        reader = self.reader
        exported = self.books / f"{BOOK_MEMBER}.html"
        # "Файл", then "Сохранить как HTML" below "Недавние", TXT and PDB.
        reader.menu("F1", "Down", "Right", *["Down"] * 3, "Return")
        wait_for(exported.exists, "the exported book")
        reader.wait_for_dialog("the message that the book is saved")
        reader.keys("Return")
        self.shown = reader.wait_for_reader("the page after the message")
        html = exported.read_text(encoding="utf-8")
        for expected in (TITLE, RARE_WORD, f"Глава {CHAPTERS}"):
            if expected not in html:
                raise Failure(f"the exported book lacks {expected!r}")

    def quit(self):
        reader = self.reader
        self.before_quit = reader.settled()
        reader.menu("F1", "Up", "Return")  # "Выход", the last command
        reader.wait_for_end()
        entry = recent_entries(self.data_folder)[0]
        if not entry.path.endswith(f"\\books\\{BOOK_ZIP}") or BOOK_MEMBER not in entry.inner_name:
            raise Failure(f"the last book is {entry}")
        share = self.bookmark.position / entry.length
        rare_share = (RARE_CHAPTER - 1) / CHAPTERS
        if not rare_share - 0.05 < share < rare_share + 1 / CHAPTERS:
            raise Failure(f"the bookmark is at {share:.0%} of the book, not in chapter {RARE_CHAPTER}")
        if entry.position <= self.bookmark.position:
            raise Failure(f"the reader stopped at {entry.position}, not after the bookmark at "
                          f"{self.bookmark.position}")
        size = main_font_size(self.data_folder)
        if size <= self.font_size:
            raise Failure(f"the font size is {size}, as it was")
        self.position = entry.position

    def restart(self):
        reader = self.start()
        reader.wait_for_title(BOOK_MEMBER)
        reader.measure(self.before_quit)
        reader.reader_bar = reader.bar_of(self.before_quit)
        shot = reader.wait_for_reader("the book again")
        change = reader.page_change(shot, self.before_quit)
        if change > SAME_PAGE:
            shot.save_png(self.folder / "restart.png")
            self.before_quit.save_png(self.folder / "before-quit.png")
            raise Failure(f"the page differs from the one before quitting by {change} bits")
        reader.keys("ctrl+q")
        reader.wait_for_end()
        position = recent_entries(self.data_folder)[0].position
        if position != self.position:
            raise Failure(f"the reader moved from {self.position} to {position} without being asked")

    def close(self, failed):
        if failed and self.reader and self.reader.last_shot:
            self.reader.last_shot.save_png(self.folder / "failure.png")
        if self.reader and self.reader.process.poll() is None:
            self.reader.process.terminate()
            try:
                self.reader.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.reader.process.kill()
        self.display.close()
        self.lock.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("edition", choices=EDITIONS)
    parser.add_argument("--displays", default="", help="display numbers to try, FIRST-LAST; by default any free one")
    parser.add_argument("--shots", action="store_true", help="keep the screenshots that the day waited for")
    arguments = parser.parse_args()
    displays = None
    if arguments.displays:
        first, last = (int(n) for n in arguments.displays.split("-"))
        displays = range(first, last + 1)

    start = time.monotonic()
    try:
        day = Day(arguments.program, arguments.edition, displays, arguments.shots)
    except Failure as failure:
        print(f"{arguments.edition}: {failure}", file=sys.stderr)
        return 1
    failed = True
    try:
        day.run()
        failed = False
    except Failure as failure:
        print(f"{arguments.edition}, {day.step}: {failure}; see {day.folder}", file=sys.stderr)
    finally:
        day.close(failed)
    if not failed:
        print(f"{arguments.edition}: the day passed in {time.monotonic() - start:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
