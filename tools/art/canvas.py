"""Canvas: a picture of one rectangle of the window, painted in the window's own coordinates.

A paint is a colour, or a pair of colours that shades from the top of the shape to its bottom.
"""

import math

import cairo
import numpy
from PIL import Image

from lettering import MARGIN_PX, cap_height, coverage, text_width

LEFT, CENTRE, RIGHT = 0, 0.5, 1


def rgba(colour):
    red, green, blue, opacity = (*colour, 1)[:4]
    return red / 255, green / 255, blue / 255, opacity


def on_circle(x, y, radius, degrees):
    """Angles run clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


class Canvas:
    def __init__(self, area, ground=None):
        self.area = area
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, area.width, area.height)
        self.pen = cairo.Context(self.surface)
        self.pen.translate(-area.x, -area.y)
        self.pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self.pen.set_line_join(cairo.LINE_JOIN_ROUND)
        if ground:
            self.box(area, ground)

    def box(self, rect, paint, radius=0):
        self._trace_box(*rect, radius)
        self._fill(paint)

    def frame(self, rect, paint, radius=0):
        """A one-pixel line just inside the rectangle."""
        self._trace_box(rect.x + 0.5, rect.y + 0.5, rect.width - 1, rect.height - 1, max(radius - 0.5, 0))
        self._stroke(paint, 1)

    def disc(self, x, y, radius, paint):
        self.pen.arc(x, y, radius, 0, math.tau)
        self._fill(paint)

    def arc(self, x, y, radius, paint, width=1, degrees=(0, 360)):
        self.pen.arc(x, y, radius, *(math.radians(angle - 90) for angle in degrees))
        self._stroke(paint, width)

    def line(self, points, paint, width=1):
        for point in points:
            self.pen.line_to(*point)
        self._stroke(paint, width)

    def polygon(self, points, paint):
        for point in points:
            self.pen.line_to(*point)
        self._fill(paint)

    def stencil(self, pixels, x, y, colour):
        height, width = pixels.shape
        rows = numpy.zeros((height, cairo.FORMAT_A8.stride_for_width(width)), numpy.uint8)
        rows[:, :width] = pixels
        self.pen.set_source_rgba(*rgba(colour))
        self.pen.mask_surface(cairo.ImageSurface.create_for_data(rows, cairo.FORMAT_A8, width, height), x, y)

    def text(self, text, x, baseline, style, align=LEFT):
        pixels, left = coverage(text, style), round(x - align * text_width(text, style))
        self.stencil(pixels, left - MARGIN_PX, baseline + MARGIN_PX - len(pixels), style.colour)

    def text_in(self, rect, text, style, align=CENTRE):
        """Text whose capitals are centred in the height of the rectangle."""
        baseline = rect.y + (rect.height + cap_height(style)) // 2
        self.text(text, rect.x + align * rect.width, baseline, style, align)

    def image(self):
        self.surface.flush()
        return Image.frombytes("RGBA", self.area[2:], bytes(self.surface.get_data()), "raw", "BGRa")

    def _trace_box(self, x, y, width, height, radius):
        left, top, right, bottom = x + radius, y + radius, x + width - radius, y + height - radius
        for quarter, corner in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            self.pen.arc(*corner, radius, quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.pen.close_path()

    def _use(self, paint):
        if not isinstance(paint[0], tuple):
            self.pen.set_source_rgba(*rgba(paint))
            return
        _, top, _, bottom = self.pen.path_extents()
        shading = cairo.LinearGradient(0, top, 0, bottom)
        for position, colour in enumerate(paint):
            shading.add_color_stop_rgba(position, *rgba(colour))
        self.pen.set_source(shading)

    def _fill(self, paint):
        self._use(paint)
        self.pen.fill()

    def _stroke(self, paint, width):
        self._use(paint)
        self.pen.set_line_width(width)
        self.pen.stroke()


def film_strip(*columns):
    """Joins canvases of one size: a column is a control's values from the top down."""
    _, _, width, height = columns[0][0].area
    strip = Image.new("RGBA", (width * len(columns), height * len(columns[0])))
    for column, cells in enumerate(columns):
        for row, cell in enumerate(cells):
            strip.paste(cell.image(), (column * width, row * height))
    return strip
