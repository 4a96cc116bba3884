"""A display of its own for the reader, real input through xdotool and screenshots through xwd.

Every wait here polls a condition until a generous deadline; nothing waits for a fixed time.
"""
import os
import shutil
import struct
import subprocess
import time
import zlib

PATIENCE = 60.0  # seconds that any single condition may take, however loaded the machine is
POLL = 0.05
SCREEN_WIDTH, SCREEN_HEIGHT = 800, 720  # room for the reader's window of 480 x 640 and its menus


class Failure(Exception):
    """The reader did not do what the day expects of it."""


def wait_for(condition, what, patience=PATIENCE):
    """Returns the first true value of condition(), or fails saying what was awaited."""
    deadline = time.monotonic() + patience
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting: {what}")
        time.sleep(POLL)


def require_tools():
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if not shutil.which(tool)]
    if missing:
        raise Failure(f"missing {', '.join(missing)}: scripts/setup test installs them")


class Display:
    """An Xvfb server on the first free display number of `numbers` (None: any free number)."""

    def __init__(self, numbers, log_path):
        require_tools()
        self._log = open(log_path, "ab")
        for number in numbers if numbers else [None]:
            self._server, self.number = self._start(number)
            if self._server:
                break
        else:
            raise Failure(f"no free display among {numbers}")
        self.name = f":{self.number}"

    def _start(self, number):
        # Xvfb writes the number to the pipe once it accepts clients, or exits when the number is taken.
        read_end, write_end = os.pipe()
        command = ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                   f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24", "-nolisten", "tcp", "-noreset"]
        if number is not None:
            command.insert(1, f":{number}")
        server = subprocess.Popen(command, pass_fds=[write_end], stdout=self._log, stderr=self._log)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            announced = pipe.read().strip()
        if not announced:
            server.wait()
            return None, None
        return server, int(announced)

    def close(self):
        self._server.terminate()
        self._server.wait()
        self._log.close()

    def run(self, *arguments, check=True):
        """Runs an X client on this display and returns its output."""
        result = subprocess.run(arguments, env={**os.environ, "DISPLAY": self.name}, capture_output=True,
                                text=True)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(arguments)} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *arguments, check=True):
        return self.run("xdotool", *arguments, check=check)

    def visible_windows(self, pid):
        """The mapped windows of a process: its main window and any open menus."""
        output = self.xdotool("search", "--onlyvisible", "--pid", str(pid), check=False)
        return {int(line) for line in output.split()}

    def window_name(self, window):
        output = self.xdotool("getwindowname", str(window), check=False)
        return output.rstrip("\n")

    def screenshot(self, window):
        data = subprocess.run(["xwd", "-silent", "-id", str(window)], env={**os.environ, "DISPLAY": self.name},
                              capture_output=True, check=False).stdout
        return Screenshot.from_xwd(data) if data else None


# Top two bits of each byte: the faint clock that the reader draws under the text changes a colour by
# less than a quarter of the range, while a letter that comes or goes changes it by more.
_COARSE = bytes(value >> 6 for value in range(256))


class Screenshot:
    """The pixels of a window, four bytes each (blue, green, red, unused)."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    @classmethod
    def from_xwd(cls, data):
        header_size, _, pixmap_format, depth, width, height = struct.unpack_from(">6I", data, 0)
        byte_order, _, _, _, bits_per_pixel, bytes_per_line = struct.unpack_from(">6I", data, 28)
        colour_count = struct.unpack_from(">I", data, 76)[0]
        if pixmap_format != 2 or bits_per_pixel != 32 or depth != 24 or byte_order != 0:
            raise Failure("xwd gave an image that is not 32-bit ZPixmap")
        start = header_size + 12 * colour_count
        rows = [data[start + y * bytes_per_line:start + y * bytes_per_line + 4 * width] for y in range(height)]
        pixels = b"".join(rows)
        if len(pixels) != 4 * width * height:
            return None  # the window changed size while xwd read it
        return cls(width, height, pixels)

    def rows(self, top, bottom):
        return self.pixels[4 * self.width * top:4 * self.width * bottom]

    def change(self, other, top, bottom):
        """How much rows top to bottom differ from those of another screenshot, in coarse bits."""
        mine = self.rows(top, bottom).translate(_COARSE)
        theirs = other.rows(top, bottom).translate(_COARSE)
        return (int.from_bytes(mine, "little") ^ int.from_bytes(theirs, "little")).bit_count()

    def is_plain(self, top, bottom):
        """Whether rows top to bottom are one colour."""
        rows = self.rows(top, bottom)
        return rows == rows[:4] * (len(rows) // 4)

    def save_png(self, path):
        raw = b"".join(b"\0" + bytes(self._rgb_row(y)) for y in range(self.height))
        chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                    struct.pack(">I", zlib.crc32(kind + body)))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
                       chunk(b"IEND", b""))

    def _rgb_row(self, y):
        row = self.rows(y, y + 1)
        rgb = bytearray(3 * self.width)
        rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
        return rgb
