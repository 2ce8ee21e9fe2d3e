#!/usr/bin/env python3
"""Every character the game can draw with its font, for cutting the font down to them.

Reads the strings of the scene files (texts are their string values) and the string
literals of the game's code (texts set at run time), and writes them, once each, to OUT.
Digits, the space and the basic Latin letters and signs go in whatever the texts hold:
scores, names the player types and numbers are made while the game runs.
    font_text.py OUT SCENE_DIR SOURCE_DIR
"""
import json
import pathlib
import re
import sys

# A C++ string literal, with its escapes; raw strings are not used for texts.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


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


def main():
    out, scene_dir, source_dir = sys.argv[1:4]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for scene in sorted(pathlib.Path(scene_dir).rglob('*.json')):
        try:
            data = json.loads(scene.read_text(encoding='utf-8'))
        except ValueError as e:
            sys.exit(f'{scene}: not valid JSON ({e})')
        for text in strings_in(data):
            chars.update(text)
    for source in sorted(pathlib.Path(source_dir).rglob('*.[ch]pp')):
        for literal in LITERAL.findall(source.read_text(encoding='utf-8')):
            chars.update(literal)
    chars -= {'\n', '\r', '\t'}
    pathlib.Path(out).write_text(''.join(sorted(chars)), encoding='utf-8')


if __name__ == '__main__':
    main()
