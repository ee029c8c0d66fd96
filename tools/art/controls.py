"""The pictures of the controls themselves: knobs, sliders, buttons and the menus that show a picture per entry."""

from functools import partial

import layout
import shapes
import theme
from backgrounds import bar_piece
from bitmap_font import SMALL_FONT
from bitmaps import Bitmap
from canvas import LEFT, Canvas, film_strip, on_circle
from geometry import Rect
from shapes import BLACK, WHITE
from theme import faded

# The filter's strip has eleven rows, of which the menu shows nine.
SPARE_ROWS = {Bitmap.FILTER_TYPES: 2}


def knob_body(height=45):
    """The editor draws the modulation ring on the dark skirt, between the radii 11.75 and 17.75."""
    canvas = Canvas(Rect(0, 0, 45, height))
    x, y = layout.KNOB_CENTRE
    for radius in (20.5, 19.5, 18.5):
        canvas.disc(x, y + 1.5, radius, faded(BLACK, 0.16))
    canvas.disc(x, y, 19.8, theme.OUTLINE)
    canvas.disc(x, y, 19, ((104, 138, 165), (26, 47, 66)))
    canvas.disc(x, y, 17.9, ((41, 69, 94), (17, 34, 50)))
    for radius in (13.5, 12.7):
        canvas.disc(x, y + 1.2, radius, faded(BLACK, 0.18))
    canvas.disc(x, y, 11.8, ((137, 168, 192), (30, 53, 74)))
    canvas.disc(x, y, 10.9, ((77, 111, 140), (43, 71, 96)))
    return canvas


def knob(degrees):
    canvas = knob_body()
    pointer = [on_circle(*layout.KNOB_CENTRE, radius, degrees) for radius in (5, 17)]
    canvas.line(pointer, faded(theme.OUTLINE, 0.45), 4)
    canvas.line(pointer, theme.CREAM, 2.2)
    return canvas


def synced_knob():
    canvas = knob_body(height=46)
    shapes.note(canvas, *layout.KNOB_CENTRE, theme.GOLD, 1.8)
    return canvas.image()


def slider_track():
    rect = layout.SLIDERS[0].rect
    canvas, travel = Canvas(rect, theme.CARD), rect.width - layout.SLIDER_HANDLE.width
    shapes.well(canvas, rect.inset(2, 9))
    for quarter in range(5):
        canvas.box(rect.at(layout.SLIDER_HANDLE.centre_x + travel * quarter // 4, 17, 1, 2), theme.UNIT_BLUE)
    return canvas.image()


def slider_handle():
    canvas = Canvas(layout.SLIDER_HANDLE)
    face = canvas.area.inset(1, 2)
    canvas.box(face.moved(0, 1), faded(BLACK, 0.3), 4)
    shapes.key(canvas, face, ((88, 122, 150), (43, 71, 96)))
    canvas.box(face.inset(6, 4), theme.CREAM)
    return canvas.image()


def lit_tab():
    """Translucent, because the tab's label belongs to the picture underneath."""
    canvas = Canvas(layout.SET_TABS[0])
    face = shapes.tab_face(canvas.area)
    canvas.box(face, theme.TAB_GLOW, shapes.CONTROL_RADIUS + 0.5)
    canvas.frame(face, theme.GOLD, shapes.CONTROL_RADIUS + 0.5)
    return canvas.image()


def button(ground, face, mark, lit=theme.BUTTON_ON):
    """Off above on. The ground makes an empty cell, and the mark is a text or an icon."""
    cells = []
    for paint, ink in [(theme.BUTTON, theme.VALUE), (lit, theme.INK_ON)]:
        canvas = ground()
        shapes.key(canvas, face, paint)
        if isinstance(mark, str):
            canvas.text_in(face, mark, theme.BUTTON_TEXT.coloured(ink))
        else:
            mark(canvas, face.x + face.width / 2, face.y + face.height / 2, ink)
        cells.append(canvas)
    return film_strip(cells)


def bar_face(rect):
    margin = 3 if rect.right == layout.BAR.right else 1
    return rect.at(0, 3, rect.width - margin, 19)


def bar_button(control, mark, lit=theme.BUTTON_ON):
    return button(partial(bar_piece, control.rect), bar_face(control.rect), mark, lit)


def small_button(rect, mark):
    return button(partial(Canvas, rect), rect, mark)


def knob_switch(control, icon):
    """Too small for a raised face: it would leave no room for the icon."""
    cells, rect = [], control.rect
    for paint, ink in [(theme.BUTTON, theme.LABEL), (theme.BUTTON_ON, theme.INK_ON)]:
        cells.append(Canvas(rect, theme.CARD))
        cells[-1].box(rect, paint, 2.5)
        icon(cells[-1], rect.x + rect.width / 2, rect.y + rect.height / 2, ink)
    return film_strip(cells)


def bank_or_preset():
    def cell(word, colour):
        canvas = Canvas(layout.BANK_OR_PRESET.rect, theme.WELL)
        SMALL_FONT.write_centred(canvas, word, canvas.area.centre_x, canvas.area.y, colour)
        return canvas

    return film_strip(*([cell(word, colour) for word in ("Preset", "Bank")] for colour in (theme.GOLD, WHITE)))


def preset_name():
    canvas = Canvas(layout.PRESET_MENU.rect, theme.BAR[0])
    canvas.box(canvas.area, theme.WELL, shapes.CONTROL_RADIUS)
    return canvas.image()


def stage_menu(menu):
    """The second column shows under the pointer and while the menu is open."""
    def cell(entry, text_colour, arrow_colour):
        canvas, rect = Canvas(menu.rect), menu.rect
        canvas.box(rect.inset(0, -1), theme.WELL, shapes.CONTROL_RADIUS)
        canvas.text(entry, rect.x + 5, rect.y + 9, theme.MENU_TEXT.coloured(text_colour))
        shapes.menu_arrow(canvas, rect.right - 7.5, rect.centre_y + 1, arrow_colour)
        return canvas

    entries = menu.entries + ("",) * SPARE_ROWS.get(menu.bitmap, 0)
    return film_strip([cell(entry, theme.VALUE, theme.UNIT_BLUE) for entry in entries],
                      [cell(entry, theme.GOLD, theme.GOLD) for entry in entries])


def stereo_mode(entry):
    rect = layout.STEREO_MENU.rect
    canvas, well = bar_piece(rect), rect.at(5, 3, rect.width - 11, 18)
    shapes.well(canvas, well)
    canvas.text_in(well.inset(7, 0), entry, theme.MENU_TEXT, LEFT)
    shapes.menu_arrow(canvas, well.right - 9.5, well.centre_y)
    return canvas


def topology(order, fed_back, parallel=False):
    """Three blocks by their initials. The gold line is the feedback, taken after the block numbered fed_back."""
    rect = layout.TOPOLOGY_MENU.rect
    canvas = Canvas(rect, theme.WELL)
    blocks = [rect.at(9 + 24 * i, 6, 15, 13) for i in range(3)]
    wire, above, below = blocks[0].centre_y + 0.5, rect.y + 1.5, rect.bottom - 1.5
    start, end = rect.x + 0.5, blocks[2].right + 7.5

    if parallel:
        fork, join = blocks[0].right + 4.5, blocks[2].centre_x + 0.5
        canvas.line([(start, wire), (blocks[1].right + 4.5, wire)], theme.RING_BLUE)
        canvas.line([(fork, wire), (fork, below), (join, below), (join, wire), (end, wire)], theme.RING_BLUE)
    else:
        canvas.line([(start, wire), (end, wire)], theme.RING_BLUE)
    tap, entry = blocks[fed_back].right + 4.5, rect.x + 4.5
    canvas.line([(tap, wire), (tap, above), (entry, above), (entry, wire - 3)], theme.GOLD)
    canvas.polygon([(entry - 2.5, wire - 4.5), (entry + 2.5, wire - 4.5), (entry, wire - 0.5)], theme.GOLD)

    for block, initial in zip(blocks, order):
        canvas.box(block, theme.BUTTON, 2)
        canvas.text_in(block, initial, theme.BUTTON_TEXT)
    shapes.menu_arrow(canvas, rect.right - 4.5, blocks[0].centre_y + 1)
    return canvas


def pictures():
    return {
        Bitmap.KNOB: film_strip([knob(degrees) for degrees in range(360)]),
        Bitmap.KNOB_SYNCED: synced_knob(),
        Bitmap.SLIDER_TRACK: slider_track(),
        Bitmap.SLIDER_HANDLE: slider_handle(),
        Bitmap.LIT_TAB: lit_tab(),
        Bitmap.RESET: bar_button(layout.RESET, "Reset"),
        Bitmap.UNDO: bar_button(layout.UNDO, partial(shapes.turning_arrow, direction=-1)),
        Bitmap.REDO: bar_button(layout.REDO, partial(shapes.turning_arrow, direction=1)),
        Bitmap.PANEL: bar_button(layout.PANEL_SWITCH, "Panel"),
        Bitmap.PRESETS: bar_button(layout.PRESETS_SWITCH, "Presets"),
        Bitmap.PREFERENCES: bar_button(layout.PREFERENCES, shapes.cog),
        Bitmap.BYPASS: bar_button(layout.BYPASS, shapes.power, theme.BUTTON_BYPASSED),
        Bitmap.PREVIOUS_PRESET: small_button(layout.PREVIOUS_PRESET.rect, partial(shapes.side_arrow, direction=-1)),
        Bitmap.NEXT_PRESET: small_button(layout.NEXT_PRESET.rect, partial(shapes.side_arrow, direction=1)),
        Bitmap.SAVE: small_button(layout.SAVE, "Save"),
        Bitmap.LOAD: small_button(layout.LOAD, "Load"),
        Bitmap.COPY_TO_B: small_button(layout.COPY_BUTTON, partial(shapes.copy_towards, direction=1)),
        Bitmap.COPY_TO_A: small_button(layout.COPY_BUTTON, partial(shapes.copy_towards, direction=-1)),
        Bitmap.PITCH_LOCK: knob_switch(layout.PITCH_LOCK, shapes.padlock),
        Bitmap.DELAY_SYNC: knob_switch(layout.DELAY_SYNC, shapes.note),
        Bitmap.BANK_OR_PRESET: bank_or_preset(),
        Bitmap.PRESET_NAME: preset_name(),
        **{stage.menu.bitmap: stage_menu(stage.menu) for stage in layout.STAGES if stage.menu},
        Bitmap.STEREO_MODES: film_strip([stereo_mode(entry) for entry in layout.STEREO_MODES]),
        Bitmap.TOPOLOGIES: film_strip(
            [topology("PDF", 1), topology("PDF", 2), topology("PFD", 2), topology("PDF", 1, parallel=True)]),
    }
