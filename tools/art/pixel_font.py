"""The two fonts in which the widgets write their values, drawn pixel by pixel in font-small.txt and font-large.txt.

Each block of such a file is a line of characters above the rows of their glyphs, with "#" for ink.
"""

from pathlib import Path

import numpy

from canvas import Canvas
from geometry import Rect

CELL_ORDER = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.%-,+#:/"
STEP_COVERAGE = 80


def soften(ink):
    """Coverage of a glyph, with a little grey in each diagonal step so that its curves read as round."""
    coverage = ink * numpy.uint8(255)
    for flip in (numpy.asarray, numpy.fliplr):
        lit, target = flip(ink), flip(coverage)
        step = lit[:-1, :-1] & lit[1:, 1:] & ~lit[:-1, 1:] & ~lit[1:, :-1]
        target[:-1, 1:][step] = STEP_COVERAGE
        target[1:, :-1][step] = STEP_COVERAGE
    return coverage


class PixelFont:
    def __init__(self, file_name, cell_width, line_height):
        self.cell_width = cell_width
        self.line_height = line_height
        self.glyphs = {}
        for block in Path(__file__).with_name(file_name).read_text().split("\n\n"):
            for character, *rows in zip(*(line.split() for line in block.splitlines()), strict=True):
                self.glyphs[character] = soften(numpy.array([[dot == "#" for dot in row] for row in rows]))

    def strip(self):
        """White on pure black: the editor finds a glyph's width by looking for the last column that is not black."""
        canvas = Canvas(Rect(0, 0, self.cell_width * len(CELL_ORDER), self.line_height), (0, 0, 0))
        for cell, character in enumerate(CELL_ORDER):
            canvas.stencil(self.glyphs[character], cell * self.cell_width, 0, (255, 255, 255))
        return canvas.image()

    def write_centred(self, canvas, text, centre_x, top, colour):
        """For pictures too low for the typeface."""
        glyphs = [self.glyphs[character] for character in text]
        x = centre_x - (sum(glyph.shape[1] + 1 for glyph in glyphs) - 1) // 2
        for glyph in glyphs:
            canvas.stencil(glyph, x, top, colour)
            x += glyph.shape[1] + 1


SMALL_FONT = PixelFont("font-small.txt", 7, 9)
LARGE_FONT = PixelFont("font-large.txt", 9, 11)
