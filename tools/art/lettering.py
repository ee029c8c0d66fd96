"""Sets a line of the typeface as pixel coverage, sharp at the small sizes that labels have.

Each glyph is drawn large and then reduced. On the way its baseline, x-height and capital height are moved onto pixel
edges, and it may slide sideways by a fraction of a pixel if that makes its stems sharper. Rounding glyphs to whole
pixels instead would space them visibly unevenly.
"""

import math
from functools import cache

import numpy
from PIL import Image, ImageDraw, ImageFont

from theme import TYPEFACE

OVERSAMPLING = 16
SLIDES = range(-4, 5)
# Room for whatever reaches beyond a glyph's advance, its capital height or its baseline.
MARGIN_PX = 5


@cache
def large_font(weight, size_px):
    return ImageFont.truetype(TYPEFACE.format(weight=weight), round(size_px * OVERSAMPLING),
                              layout_engine=ImageFont.Layout.RAQM)


def large_height(letter, style):
    return -large_font(style.weight, style.size_px).getbbox(letter, anchor="ls")[1]


def cap_height(style):
    return round(large_height("H", style) / OVERSAMPLING)


def large_width(text, style):
    tracking = (len(text) - 1) * style.tracking_px * OVERSAMPLING
    return large_font(style.weight, style.size_px).getlength(text) + tracking


def text_width(text, style):
    return large_width(text, style) / OVERSAMPLING


@cache
def glyph_rows(character, style):
    """One row per pixel, but still oversampled from left to right."""
    margin, capital = MARGIN_PX * OVERSAMPLING, large_height("H", style)
    baseline = margin + capital
    large = Image.new("L", (math.ceil(large_width(character, style)) + 2 * margin, baseline + margin))
    ImageDraw.Draw(large).text((margin, baseline), character, 255, large_font(style.weight, style.size_px), "ls")

    baseline_px = MARGIN_PX + cap_height(style)
    edges = {0: 0, MARGIN_PX: margin, baseline_px: baseline, baseline_px + MARGIN_PX: large.height}
    small = large_height("x", style)
    small_top_px = baseline_px - round(small / OVERSAMPLING)
    if character.islower():
        edges[small_top_px] = baseline - small
    cuts = numpy.interp(range(max(edges) + 1), *zip(*sorted(edges.items()))).round().astype(int)
    rows = numpy.array([band.mean(axis=0) for band in numpy.split(numpy.asarray(large), cuts[1:-1])])
    if character in "ij":
        # Without a clear row beneath it, the dot would run into the stem.
        dot = rows[:small_top_px].sum(axis=0).clip(0, 255)
        rows[:small_top_px] = 0
        rows[small_top_px - 2] = dot
    return rows


def coverage(text, style):
    """The text starts MARGIN_PX from the left, with its baseline MARGIN_PX from the bottom."""
    width_px = math.ceil(text_width(text, style)) + 2 * MARGIN_PX + 2

    def placed(rows, left):
        wide = numpy.zeros((len(rows), (width_px + 1) * OVERSAMPLING))
        wide[:, OVERSAMPLING + left:][:, :rows.shape[1]] = rows
        return wide[:, OVERSAMPLING:].reshape(len(rows), width_px, OVERSAMPLING).mean(axis=2)

    line = numpy.zeros((cap_height(style) + 2 * MARGIN_PX, width_px))
    for i, character in enumerate(text):
        left = round(large_width(text[:i + 1], style) - large_width(character, style))
        candidates = (placed(glyph_rows(character, style), left + slide) for slide in SLIDES)
        line += max(candidates, key=lambda pixels: numpy.square(pixels).sum())
    return line.clip(0, 255).round().astype(numpy.uint8)
