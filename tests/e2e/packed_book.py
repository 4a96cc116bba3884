"""Builds the book of the day: an FB2 novel of many pages, packed alone in a ZIP file."""
import zipfile
from xml.sax.saxutils import escape

TITLE = "Летний день"
RARE_WORD = "Zanzibar"  # in one paragraph only, about two thirds into the book
CHAPTERS, PARAGRAPHS = 30, 12
RARE_CHAPTER = 20

_WORDS = ("утро", "река", "дорога", "сад", "окно", "ветер", "поле", "город", "письмо", "лодка", "свет",
          "мост", "лес", "дождь", "песня", "камень", "небо", "поезд", "трава", "голос", "берег", "лампа")


def _paragraph(chapter, number):
    # A different run of words in each paragraph, so that no two pages look alike.
    seed = chapter * 131 + number * 17
    words = []
    for _ in range(40 + seed % 25):
        seed = (seed * 1103515245 + 12345) % 2**31
        words.append(_WORDS[seed % len(_WORDS)])
    if chapter == RARE_CHAPTER and number == PARAGRAPHS // 2:
        words.insert(len(words) // 2, RARE_WORD)
    return f"Глава {chapter}, абзац {number}: " + " ".join(words) + "."


def fb2_text():
    sections = []
    for chapter in range(1, CHAPTERS + 1):
        paragraphs = "".join(f"<p>{escape(_paragraph(chapter, n))}</p>" for n in range(1, PARAGRAPHS + 1))
        sections.append(f"<section><title><p>Глава {chapter}</p></title>{paragraphs}</section>")
    return ('<?xml version="1.0" encoding="utf-8"?>\n'
            '<FictionBook xmlns="http://www.gribuser.ru/xml/fictionbook/2.0">'
            f"<description><title-info><book-title>{TITLE}</book-title>"
            "<author><first-name>Анна</first-name><last-name>Тестова</last-name></author>"
            "<lang>ru</lang></title-info></description>"
            f"<body><title><p>{TITLE}</p></title>{''.join(sections)}</body></FictionBook>")


def write_packed_book(zip_path, member):
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr(member, fb2_text().encode("utf-8"))
