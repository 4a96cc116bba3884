"""Reads the reader's own files (docs/file-formats.md) as far as the day looks into them."""
import struct
from dataclasses import dataclass
from pathlib import Path


def _text(data, offset, units):
    raw = data[offset:offset + 2 * units].decode("utf-16-le")
    return raw.split("\0", 1)[0]


@dataclass
class RecentEntry:
    path: str
    inner_name: str
    length: int
    position: int


RECENT_MAGIC, RECENT_SIZE, RECENT_ENTRY = b"fovrecl1", 50312, 1572


def recent_entries(data_folder, exe_name="folivo2"):
    """The recent list, most recent first; None while the file is missing or incomplete."""
    path = Path(data_folder) / f"reclf25_{exe_name}.ini"
    data = path.read_bytes() if path.exists() else b""
    if len(data) != RECENT_SIZE or not data.startswith(RECENT_MAGIC):
        return None
    entries = []
    for start in range(len(RECENT_MAGIC), RECENT_SIZE, RECENT_ENTRY):
        length, position = struct.unpack_from("<iI", data, start + 1556)
        entry = RecentEntry(_text(data, start, 260), _text(data, start + 520, 260), length, position)
        if entry.path:
            entries.append(entry)
    return entries


SETTINGS_MAGIC, SETTINGS_SIZE, PROFILE_SIZE = b"fovsave2", 7060, 652
PROFILE_WORD, MAIN_FONT = 0x148C, 76


def main_font_size(data_folder, exe_name="folivo2"):
    """The size of the text font of the current profile, or None without a settings file."""
    path = Path(data_folder) / f"conff25_{exe_name}.ini"
    data = path.read_bytes() if path.exists() else b""
    if len(data) != SETTINGS_SIZE or not data.startswith(SETTINGS_MAGIC):
        return None
    record = len(SETTINGS_MAGIC)
    profile = (struct.unpack_from("<I", data, record + PROFILE_WORD)[0] >> 12) % 8
    metrics = struct.unpack_from("<I", data, record + profile * PROFILE_SIZE + MAIN_FONT)[0]
    return metrics & 0xFF


@dataclass
class Bookmark:
    title: str
    position: int


MARKS_MAGIC, BOOKMARK_SIZE = b"fovbmkm1", 276


def bookmarks(marks_path):
    """The bookmarks of a marks file, or None while it is missing."""
    path = Path(marks_path)
    if not path.exists():
        return None
    data = path.read_bytes()
    if not data.startswith(MARKS_MAGIC):
        return None
    word_count = struct.unpack_from("<I", data, 20)[0]
    markers_at = 24 + 4 + 4 * word_count
    marker_count = struct.unpack_from("<I", data, markers_at)[0]
    bookmarks_at = markers_at + 4 + 8 * marker_count
    count = struct.unpack_from("<I", data, bookmarks_at)[0]
    found = []
    for start in range(bookmarks_at + 4, bookmarks_at + 4 + count * BOOKMARK_SIZE, BOOKMARK_SIZE):
        found.append(Bookmark(_text(data, start, 128), struct.unpack_from("<i", data, start + 256)[0]))
    return found
