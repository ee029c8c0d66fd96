"""The shapes and icons that recur across the pictures. An icon is a function of a canvas, a centre and a colour."""

import math

import layout
import theme
from canvas import on_circle
from geometry import Rect
from theme import faded

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
CARD_RADIUS = 5
CONTROL_RADIUS = 3


def card(canvas, rect):
    canvas.box(rect, theme.CARD, CARD_RADIUS)
    canvas.frame(rect, theme.CARD_EDGE, CARD_RADIUS)


def well(canvas, rect, colour=theme.WELL):
    """A recess: whatever can be read and changed sits in one."""
    canvas.box(rect.moved(0, 1), faded(WHITE, 0.07), CONTROL_RADIUS)
    canvas.box(rect, colour, CONTROL_RADIUS)


def key(canvas, rect, paint=theme.BUTTON):
    """The raised face of a button."""
    canvas.box(rect, theme.OUTLINE, CONTROL_RADIUS + 0.5)
    canvas.box(rect.inset(1, 1), paint, CONTROL_RADIUS - 0.5)
    canvas.frame(rect.inset(1, 1), (faded(WHITE, 0.16), faded(WHITE, 0)), CONTROL_RADIUS - 0.5)


def tab_face(rect):
    return rect.at(0, 2, rect.width, rect.height - 2)


def tab(canvas, rect, label):
    key(canvas, tab_face(rect), ((38, 65, 90), (29, 53, 75)))
    canvas.text_in(tab_face(rect), label, theme.BUTTON_TEXT)


def bar(canvas):
    canvas.box(layout.BAR, theme.BAR)
    canvas.box(layout.BAR.at(0, layout.BAR.height - 1, layout.BAR.width, 1), theme.OUTLINE)


def menu_arrow(canvas, x, y, colour=theme.UNIT_BLUE):
    canvas.polygon([(x - 3.5, y - 2), (x + 3.5, y - 2), (x, y + 2)], colour)


def side_arrow(canvas, x, y, colour, direction):
    canvas.polygon([(x - 2 * direction, y - 3.5), (x - 2 * direction, y + 3.5), (x + 2 * direction, y)], colour)


def copy_towards(canvas, x, y, colour, direction):
    """The arrow points from the chosen set's tab to the other one."""
    canvas.text("Copy", x - 16, int(y) + 3, theme.CAPTION_TEXT.coloured(colour))
    shaft = x + 12
    canvas.line([(shaft, y - 3), (shaft, y + 3)], colour)
    canvas.line([(shaft - 2.5, y + direction), (shaft, y + 3.5 * direction), (shaft + 2.5, y + direction)], colour)


def turning_arrow(canvas, x, y, colour, direction):
    bend = [on_circle(0.5, 1, 3, degrees) for degrees in range(0, 181, 20)]
    path = [(-2, -2), *bend, (-2, 4)]
    canvas.line([(x - direction * dx, y + dy) for dx, dy in path], colour, 1.4)
    canvas.polygon([(x - direction * dx, y + dy) for dx, dy in [(-5.5, -2), (-1.5, -5), (-1.5, 1)]], colour)


def cog(canvas, x, y, colour):
    canvas.arc(x, y, 3, colour, 2.2)
    for tooth in range(0, 360, 45):
        canvas.polygon([on_circle(x, y, radius, tooth + turn)
                        for radius, turn in [(3.5, -19), (5.6, -10), (5.6, 10), (3.5, 19)]], colour)


def power(canvas, x, y, colour):
    canvas.arc(x, y + 0.5, 4.2, colour, 1.4, (38, 322))
    canvas.line([(x, y - 4.8), (x, y)], colour, 1.4)


def padlock(canvas, x, y, colour):
    body = Rect(int(x) - 3, int(y) - 1, 7, 5)
    canvas.frame(body.at(1, -3, 5, 6), colour, 2.5)
    canvas.box(body, colour, 1)


def note(canvas, x, y, colour, size=1):
    canvas.disc(x - 1.2 * size, y + 1.9 * size, 1.7 * size, colour)
    canvas.line([(x, y + 1.9 * size), (x, y - 3 * size), (x + 2 * size, y - 1.4 * size)], colour, size)


def wordmark(canvas, rect):
    """A wave and two echoes, each higher in pitch and fainter, beside the name."""
    left, middle = rect.x + 11, rect.y + 12
    for echo, (height, colour) in enumerate([(7, theme.GOLD), (5, theme.RING_BLUE), (3, theme.UNIT_BLUE)]):
        width = height * 1.6 + 1
        canvas.line([(left + width * step / 24, middle - height * math.sin(math.tau * step / 24))
                     for step in range(25)], colour, 1.9 - 0.2 * echo)
        left += width
    canvas.text("Sonadrift", left + 8, rect.y + 18, theme.WORDMARK_TEXT)
