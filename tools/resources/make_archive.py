#!/usr/bin/env python3
"""Makes the module's resource archive, which docs/formats.md describes. The same sources give the same bytes."""

import argparse
import re
import stat
import struct
import sys
import zipfile
from pathlib import Path

from sources import SourceError, read_messages, read_translations

CATALOG = "webcp_ruvo_host_addon.msg"
LOCALES = "locales"
SCRIPT = "hosting_panels_detection_script.sh"
STRING_TABLE = "resource.xml"

# As in src/base/catalog.h.
CATALOG_ENTRIES = 4058
CATALOG_NUMBER = 4063

WORD_SIZE = 4
EARLIEST_ZIP_TIME = (1980, 1, 1, 0, 0, 0)


def placeholders(text: str) -> set[int]:
    return {int(index) for index in re.findall(r"\{([0-9]+)\}", text)}


def translate(messages: dict[int, str], po_file: Path) -> dict[int, str]:
    """The messages in the language of `po_file`, or in English where it has no translation."""
    translations = read_translations(po_file)
    texts = {entry: translations.get(english, english) for entry, english in messages.items()}
    for entry, english in messages.items():
        if placeholders(texts[entry]) != placeholders(english):
            raise SourceError(f'{po_file}: the translation of "{english}" has other placeholders')
    return texts


def compile_catalog(texts: dict[int, str]) -> bytes:
    # All unused entries share the empty text at the start of the pool.
    pool = bytearray("\0".encode("utf-16-le"))
    starts = {}
    for entry, text in texts.items():
        starts[entry] = len(pool)
        pool += f"{text}\0".encode("utf-16-le")

    distances = [(CATALOG_ENTRIES - entry) * WORD_SIZE + starts.get(entry, 0) for entry in range(CATALOG_ENTRIES)]
    header = struct.Struct(f"<II{CATALOG_ENTRIES}I")
    return header.pack(header.size + len(pool), CATALOG_NUMBER, *distances) + pool


def collect_entries(resources: Path, messages: dict[int, str]) -> dict[str, bytes]:
    locales = (resources / LOCALES).read_text(encoding="ascii").strip()
    string_table = (resources / STRING_TABLE).read_bytes()
    entries = {
        STRING_TABLE: string_table,
        CATALOG: b"",  # English is built into the module.
        SCRIPT: (resources / SCRIPT).read_bytes(),
        LOCALES: locales.encode(),
    }
    for language in locales.split(","):
        if language != "en":
            # The table holds names of files and settings, which are the same in every language.
            entries[f"{language}/{STRING_TABLE}"] = string_table
            entries[f"{language}/{CATALOG}"] = compile_catalog(translate(messages, resources / f"po/{language}.po"))
    return entries


def write_archive(path: Path, entries: dict[str, bytes]) -> None:
    with zipfile.ZipFile(path, "w") as archive:
        for name, content in entries.items():
            entry = zipfile.ZipInfo(name, EARLIEST_ZIP_TIME)
            entry.external_attr = (stat.S_IFREG | 0o644) << 16
            archive.writestr(entry, content, zipfile.ZIP_DEFLATED)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", type=Path, help="the folder resources/")
    parser.add_argument("messages", type=Path, help="the file messages.def")
    parser.add_argument("archive", type=Path, help="the zip file to write")
    arguments = parser.parse_args()
    try:
        write_archive(arguments.archive, collect_entries(arguments.resources, read_messages(arguments.messages)))
    except (SourceError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
