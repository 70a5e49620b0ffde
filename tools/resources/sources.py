"""Reads the sources of a catalog: the table of messages, and the translations in gettext PO files."""

import re
from dataclasses import dataclass
from pathlib import Path

LITERAL = r'"((?:[^"\\]|\\["\\nt])*)"'
ESCAPES = {'"': '"', "\\": "\\", "n": "\n", "t": "\t"}

MESSAGE_LINE = re.compile(rf"MESSAGE\((\d+), *\w+, *{LITERAL}\)")
PO_LINE = re.compile(rf"(msgid|msgstr)?\s*{LITERAL}")


class SourceError(Exception):
    """A fault in the sources. Its text says where."""


@dataclass
class PoEntry:
    fuzzy: bool
    msgid: str = ""
    msgstr: str = ""


def numbered_lines(path: Path) -> list[tuple[str, str]]:
    """The lines that are not blank, as ("file:line", text)."""
    lines = enumerate(path.read_text(encoding="utf-8").split("\n"), start=1)
    return [(f"{path}:{number}", line.strip()) for number, line in lines if line.strip()]


def unescape(literal: str) -> str:
    return re.sub(r"\\(.)", lambda escape: ESCAPES[escape[1]], literal)


def read_messages(path: Path) -> dict[int, str]:
    """The English texts of messages.def, by their entry numbers."""
    messages = {}
    for place, line in numbered_lines(path):
        if line.startswith("//"):
            continue
        match = MESSAGE_LINE.fullmatch(line)
        if not match:
            raise SourceError(f"{place}: not a message")
        entry = int(match[1])
        if entry in messages:
            raise SourceError(f"{place}: entry {entry} is taken")
        messages[entry] = unescape(match[2])
    return messages


def read_translations(path: Path) -> dict[str, str]:
    """The translations of a PO file, by their English texts. Empty and fuzzy ones are left out."""
    entries: list[PoEntry] = []
    next_is_fuzzy = False
    field = None
    for place, line in numbered_lines(path):
        if line.startswith("#~"):  # An obsolete entry, which takes its flags with it.
            next_is_fuzzy = False
        elif line.startswith("#"):
            next_is_fuzzy |= line.startswith("#,") and "fuzzy" in line
        else:
            match = PO_LINE.fullmatch(line)
            if not match or (match[1] != "msgid" and not entries):
                raise SourceError(f"{place}: expected a msgid or its msgstr")
            if match[1] == "msgid":
                entries.append(PoEntry(next_is_fuzzy))
                next_is_fuzzy = False
            field = match[1] or field
            if field == "msgid":
                entries[-1].msgid += unescape(match[2])
            else:
                entries[-1].msgstr += unescape(match[2])
    return {entry.msgid: entry.msgstr for entry in entries if entry.msgstr and not entry.fuzzy}
