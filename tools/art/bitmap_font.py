"""The two fonts in which the widgets write their values, cut from the same typeface as the labels.

The editor sets these glyphs a fixed number of pixels apart, so each is stretched or squeezed to fill a whole number of
pixels. That keeps the spacing even, and puts the outer stems on pixel edges.
"""

import numpy

from canvas import Canvas
from geometry import Rect
from lettering import MARGIN_PX, OVERSAMPLING, cap_height, glyph_rows
from theme import LARGE_VALUE_TEXT, SMALL_VALUE_TEXT

CELL_ORDER = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.%-,+#:/"

# Out of 255. Anything fainter is the overshoot of a round letter, and would only blur it.
FAINTEST_INK = 40
CONTRAST = 1.3


def fitted(rows, width_px):
    """Reduces a glyph's oversampled rows to pixels, with its ink reaching from the first column to the last."""
    edges = numpy.linspace(0, rows.shape[1], width_px + 1).round().astype(int)
    pixels = numpy.stack([band.mean(axis=1) for band in numpy.split(rows, edges[1:-1], axis=1)], axis=1)
    return ((pixels / pixels.max() * 255 - FAINTEST_INK) * CONTRAST).clip(0, 255).round().astype(numpy.uint8)


def ruled(character, width_px, height_px):
    """A glyph whose strokes would fall between two pixels and turn grey, drawn straight on them. None for the rest."""
    at, waist, centre = numpy.s_, (height_px - 1) // 2, width_px // 2
    strokes = {
        "1": [at[:, -1], at[1]],
        "E": [at[:, 0], at[0], at[waist], at[-1]],
        "F": [at[:, 0], at[0], at[waist, :-1]],
        "H": [at[:, 0], at[waist], at[:, -1]],
        "T": [at[0], at[:, centre]],
        "-": [at[4]],
        "+": [at[4], at[2:7, centre]],
    }
    if character not in strokes:
        return None
    pixels = numpy.zeros((height_px, width_px), numpy.uint8)
    for stroke in strokes[character]:
        pixels[stroke] = 255
    return pixels


class BitmapFont:
    def __init__(self, style, cell_width, line_height, widths):
        self.style = style
        self.cell_width = cell_width
        self.line_height = line_height
        self.widths = widths

    def glyph(self, character):
        rows = glyph_rows(character, self.style)[MARGIN_PX:][:self.line_height]
        inked = numpy.flatnonzero(rows.max(axis=0) > FAINTEST_INK)
        rows = rows[:, inked[0]:inked[-1] + 1]
        width_px = self.widths.get(character, min(round(rows.shape[1] / OVERSAMPLING), self.cell_width))
        straight = ruled(character, width_px, cap_height(self.style))
        return fitted(rows, width_px) if straight is None else straight

    def strip(self):
        """White on pure black: the editor finds a glyph's width by looking for the last column that is not black."""
        canvas = Canvas(Rect(0, 0, self.cell_width * len(CELL_ORDER), self.line_height), (0, 0, 0))
        for cell, character in enumerate(CELL_ORDER):
            canvas.stencil(self.glyph(character), cell * self.cell_width, 0, (255, 255, 255))
        return canvas.image()

    def write_centred(self, canvas, text, centre_x, top, colour):
        """For pictures that leave no room above and below the capitals."""
        glyphs = [self.glyph(character) for character in text]
        x = centre_x - (sum(glyph.shape[1] + 1 for glyph in glyphs) - 1) // 2
        for glyph in glyphs:
            canvas.stencil(glyph, x, top, colour)
            x += glyph.shape[1] + 1


def widths(figure_px, **letters):
    """Figures but the 1 are equally wide, so that a changing value stands still. A middle stem needs an odd width."""
    return {**dict.fromkeys("023456789", figure_px), "1": 2, "+": 5, **dict.fromkeys("Iil.:", 1), **letters}


SMALL_FONT = BitmapFont(SMALL_VALUE_TEXT, 7, 9, widths(5, M=7, T=5, Y=5, m=7))
LARGE_FONT = BitmapFont(LARGE_VALUE_TEXT, 9, 11, widths(6, M=9, T=7, Y=7, f=3, m=9, t=3))
