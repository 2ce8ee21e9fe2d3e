#!/usr/bin/env python3
"""Writes every character the given PO tables use, and printable ASCII (digits, the brand
names and the English texts a table leaves out), into one UTF-8 text file: what
pyftsubset keeps of a font. Usage: font_text.py OUT.txt TABLE.po..."""
import re
import sys

QUOTED = re.compile(r'"((?:[^"\\]|\\.)*)"')


def characters(path):
    with open(path, encoding="utf-8") as table:
        for line in table:
            if line.lstrip().startswith("#"):
                continue
            for text in QUOTED.findall(line):
                yield from text.replace("\\n", "").replace('\\"', '"').replace("\\\\", "\\")


def main():
    out, tables = sys.argv[1], sys.argv[2:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in tables:
        chars.update(characters(path))
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(sorted(chars)))


if __name__ == "__main__":
    main()
