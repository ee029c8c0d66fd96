"""Colours and type. A colour is red, green, blue and, if it is translucent, an opacity from 0 to 1."""

from typing import NamedTuple

# The widgets draw in these three themselves; the rest is chosen to go with them.
UNIT_BLUE = (87, 133, 166)
RING_BLUE = (135, 167, 191)
CREAM = (235, 227, 212)

WINDOW = (9, 20, 31)
CARD = (22, 43, 62)
CARD_SHADE = (17, 35, 52)
CARD_EDGE = (35, 61, 84)
WELL = (9, 21, 33)
PLOT = (4, 11, 18)
BAR = ((31, 57, 80), (20, 40, 59))
BUTTON = ((52, 84, 112), (37, 64, 88))
OUTLINE = (5, 13, 21)

# Gold always means "on" or "chosen". Orange is kept for the bypass.
GOLD = (228, 200, 128)
BUTTON_ON = ((238, 213, 146), (205, 173, 98))
BUTTON_BYPASSED = ((245, 150, 96), (220, 110, 60))
TAB_GLOW = ((150, 205, 255, 0.3), (150, 205, 255, 0.16))
INK_ON = (24, 27, 28)

VALUE = (244, 247, 250)
LABEL = (196, 214, 227)
HINT = (127, 161, 187)


def faded(colour, opacity):
    return (*colour[:3], opacity)


class TextStyle(NamedTuple):
    weight: str
    size_px: float
    colour: tuple
    tracking_px: float = 0.2

    def coloured(self, colour):
        return self._replace(colour=colour)


TYPEFACE = "/usr/share/fonts/opentype/inter/Inter-{weight}.otf"

HEADING_TEXT = TextStyle("Bold", 9.6, RING_BLUE, 0.8)
LABEL_TEXT = TextStyle("Medium", 10.2, LABEL)
BUTTON_TEXT = TextStyle("Medium", 10, VALUE)
MENU_TEXT = TextStyle("Medium", 11, VALUE)
HINT_TEXT = TextStyle("Medium", 10, HINT)
CAPTION_TEXT = TextStyle("Medium", 9.2, HINT)
SMALL_CAPTION_TEXT = TextStyle("Medium", 8.4, HINT, 0.1)
SMALL_VALUE_TEXT = TextStyle("Medium", 9.6, VALUE)
LARGE_VALUE_TEXT = TextStyle("Medium", 11, VALUE)
TITLE_TEXT = TextStyle("Bold", 11, GOLD, 1.0)
WORDMARK_TEXT = TextStyle("SemiBold", 17, CREAM, 0.1)
