#!/usr/bin/env python3
"""Writes every character the game can draw with a font into one UTF-8 text file: what
pyftsubset keeps of the font. Printable ASCII always goes in (digits, the brand names,
numbers made while the game runs). Each source is either
  a PO table (TABLE.po): its quoted texts, or
  a folder: the strings of the scene files under it (*.json, texts are their string
  values) and the string literals of the code under it (*.cpp, *.hpp: texts set at run
  time).
Usage: font_text.py OUT.txt SOURCE..."""
import json
import pathlib
import re
import sys

# A quoted text of a PO line or a C++ string literal, with its escapes; raw strings are
# not used for texts.
QUOTED = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def unescape(text):
    return text.replace("\\n", "").replace('\\"', '"').replace("\\\\", "\\")


def table_characters(path):
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.lstrip().startswith("#"):
                continue
            for text in QUOTED.findall(line):
                yield from unescape(text)


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for key, item in value.items():
            yield key
            yield from strings_in(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings_in(item)


def folder_characters(folder):
    for scene in sorted(folder.rglob("*.json")):
        try:
            data = json.loads(scene.read_text(encoding="utf-8"))
        except ValueError as e:
            sys.exit(f"{scene}: not valid JSON ({e})")
        for text in strings_in(data):
            yield from text
    for source in sorted(folder.rglob("*.[ch]pp")):
        for literal in QUOTED.findall(source.read_text(encoding="utf-8")):
            yield from literal


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for source in map(pathlib.Path, sources):
        chars.update(folder_characters(source) if source.is_dir() else table_characters(source))
    chars -= {"\n", "\r", "\t"}
    pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")


if __name__ == "__main__":
    main()
