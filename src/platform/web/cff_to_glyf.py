#!/usr/bin/env python3
"""A font with PostScript (CFF) outlines rewritten with TrueType (glyf) outlines, for the
web build: its FreeType carries the TrueType driver only (scripts/build-web), so the cut
Noto Sans CJK faces would not open there. The cubic curves become quadratic ones within
a thousandth of the em; names, metrics and the character map stay as they are.
    cff_to_glyf.py IN_FONT OUT_FONT
Run by the Python that fonttools is installed for (cmake/web.cmake takes pyftsubset's).
"""
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

# In font units of a 1000-unit em: far below a pixel at the sizes the game draws.
MAX_ERROR = 1.0


def quadratic_glyphs(font):
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in font.getGlyphOrder():
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_ERROR, reverse_direction=True))
        glyphs[name] = pen.glyph()
    return glyphs


def convert(font):
    if 'CFF ' not in font:
        sys.exit('cff_to_glyf: the font has no CFF outlines')
    order = font.getGlyphOrder()
    glyf = font['glyf'] = newTable('glyf')
    glyf.glyphOrder = order
    glyf.glyphs = quadratic_glyphs(font)
    font['loca'] = newTable('loca')
    for table in ('CFF ', 'VORG'):
        if table in font:
            del font[table]
    # The left side bearings follow the new outlines' bounds.
    hmtx = font['hmtx']
    for name, glyph in glyf.glyphs.items():
        glyph.recalcBounds(glyf)
        advance, _ = hmtx[name]
        hmtx[name] = (advance, getattr(glyph, 'xMin', 0))
    maxp = font['maxp']
    maxp.tableVersion = 0x00010000
    for field in ('maxZones', 'maxTwilightPoints', 'maxStorage', 'maxFunctionDefs', 'maxInstructionDefs',
                  'maxStackElements', 'maxSizeOfInstructions', 'maxComponentElements'):
        setattr(maxp, field, 1 if field == 'maxZones' else 0)
    maxp.maxPoints = maxp.maxContours = maxp.maxCompositePoints = maxp.maxCompositeContours = 0
    maxp.maxComponentDepth = 0
    font['head'].glyphDataFormat = 0
    # The glyph names go: nothing the game does reads them, and they cost bytes.
    post = font['post']
    post.formatType = 3.0
    font.sfntVersion = '\0\1\0\0'


def main():
    font = TTFont(sys.argv[1])
    convert(font)
    # The time stamp of the source keeps the output the same from build to build.
    font.recalcTimestamp = False
    font.save(sys.argv[2])


if __name__ == '__main__':
    main()
