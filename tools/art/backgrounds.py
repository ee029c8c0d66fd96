"""The pictures that lie behind the controls and carry their labels.

Knobs, value boxes, text menus and graphs copy what is behind them once, when the editor opens, and keep the copy when
their section moves. So these pictures are opaque under them, and a section looks the same at either height.
"""

from PIL import Image

import layout
import shapes
import theme
from bitmaps import Bitmap
from canvas import CENTRE, LEFT, RIGHT, Canvas, on_circle
from geometry import Rect
from lettering import text_width
from theme import faded

HEADING_DROP = 14


def label_above(canvas, well, label):
    canvas.text(label, well.x + 1, well.y - 4, theme.LABEL_TEXT)


def paint_field(canvas, field):
    label_above(canvas, field.well, field.label)
    shapes.well(canvas, field.well)
    if field.entries:
        shapes.menu_arrow(canvas, field.well.right - 9.5, field.well.centre_y)


def card_heading(canvas, card, heading):
    canvas.text(heading, card.x + layout.PADDING + 1, card.y + HEADING_DROP, theme.HEADING_TEXT)


def paint_panel(canvas):
    for heading, card in layout.PANEL_CARDS.items():
        shapes.card(canvas, card)
        card_heading(canvas, card, heading)
    for slider in layout.SLIDERS:
        label = slider.rect._replace(x=layout.CHARACTER_CARD.x + layout.PADDING + 1)
        canvas.text_in(label, slider.label, theme.LABEL_TEXT, LEFT)
    for field in layout.PANEL_FIELDS:
        paint_field(canvas, field)
    well = layout.TOPOLOGY_WELL
    label_above(canvas, well, "Topology")
    shapes.well(canvas, well)
    canvas.text("Pitch · Delay · Filter", well.centre_x, well.bottom - 8, theme.CAPTION_TEXT, CENTRE)


def paint_stage(canvas, stage):
    card, baseline = layout.MAIN_CARD, layout.MAIN_CARD.y + HEADING_DROP - 1
    canvas.box(Rect(stage.rect.x - 5, card.y + 1, 1, card.height - 2), faded(theme.OUTLINE, 0.55))
    canvas.text(stage.heading, stage.rect.x + 1, baseline, theme.HEADING_TEXT)
    if stage.menu:
        canvas.text(stage.menu_label, stage.rect.right - 1, baseline, theme.SMALL_CAPTION_TEXT, RIGHT)
        shapes.well(canvas, stage.rect.inset(0, -1))


def paint_column(canvas, column):
    x, y = column.centre_x, column.knob.y + layout.KNOB_CENTRE[1]
    for degrees in range(-135, 136, 27):
        major = degrees % 135 == 0
        canvas.disc(*on_circle(x, y, 22.3, degrees), 1.1 if major else 0.8,
                    theme.RING_BLUE if major else faded(theme.UNIT_BLUE, 0.8))
    canvas.text(column.label, x, layout.KNOB_LABEL_BASELINE, theme.LABEL_TEXT, CENTRE)
    canvas.text(column.label, x, layout.MATRIX_LABEL_BASELINE, theme.CAPTION_TEXT, CENTRE)
    for source in layout.SOURCES:
        shapes.well(canvas, column.depth(source.row).inset(3, -2))


def paint_main(canvas):
    card, matrix = layout.MAIN_CARD, layout.MATRIX
    shapes.card(canvas, card)
    canvas.box(matrix.inset(1, 1), theme.CARD_SHADE, shapes.CARD_RADIUS - 1)
    canvas.box(matrix.at(1, 0, matrix.width - 2, shapes.CARD_RADIUS), theme.CARD_SHADE)
    for stage in layout.STAGES:
        paint_stage(canvas, stage)
    for column in layout.COLUMNS:
        paint_column(canvas, column)
    for switch, label in [(layout.PITCH_LOCK, "lock"), (layout.DELAY_SYNC, "sync")]:
        canvas.text(label, switch.rect.right + 2, switch.rect.bottom + 7, theme.SMALL_CAPTION_TEXT, RIGHT)

    # In "Stereo" there is no set to choose; the selectors of the other modes cover this emblem.
    x, y = layout.SET_TABS[0].centre_x + 0.5, layout.PITCH_COLUMN.knob.y + layout.KNOB_CENTRE[1]
    canvas.text("SET", x, card.y + HEADING_DROP - 1, theme.HEADING_TEXT, CENTRE)
    for side in (-1, 1):
        canvas.arc(x + 6 * side, y, 10, theme.UNIT_BLUE, 1.4)
    canvas.text("Stereo", x, layout.KNOB_LABEL_BASELINE, theme.HINT_TEXT, CENTRE)
    canvas.text("DEPTH", x, layout.MATRIX_LABEL_BASELINE, theme.HEADING_TEXT, CENTRE)
    for source in layout.SOURCES:
        shapes.tab(canvas, source.tab, source.label)


def paint_modulation(canvas):
    card, graph = layout.MODULATION_CARD, layout.GRAPH
    shapes.card(canvas, card)
    card_heading(canvas, card.moved(0, 2), "MODULATION")
    shapes.well(canvas, graph.inset(-1, -1), theme.PLOT)
    for x in range(2, graph.width, 4):
        canvas.box(graph.at(x, graph.height // 2, 1, 1), faded(theme.UNIT_BLUE, 0.45))


def open_window():
    canvas = Canvas(layout.WINDOW, theme.WINDOW)
    shapes.bar(canvas)
    paint_panel(canvas)
    paint_main(canvas)
    paint_modulation(canvas)
    return canvas.image()


def without_panel(window):
    top, bottom = layout.CHARACTER_CARD.y, layout.MAIN.y
    closed = Image.new("RGBA", (window.width, window.height - (bottom - top)))
    closed.paste(window)
    closed.paste(window.crop((0, bottom, window.width, window.height)), (0, top))
    return closed


def selector(*labels):
    canvas = Canvas(layout.SELECTOR, theme.CARD)
    for rect, label in zip(layout.SET_TABS, labels):
        shapes.tab(canvas, rect, label)
    return canvas.image()


def title(source):
    canvas = Canvas(layout.TITLE)
    canvas.text(source.title, layout.TITLE.right - 1, layout.TITLE.y + HEADING_DROP + 2, theme.TITLE_TEXT, RIGHT)
    return canvas.image()


def ruled_heading(canvas, heading, top):
    area = layout.SETTINGS_TEXT
    canvas.text(heading, area.x + 1, top + 10, theme.HEADING_TEXT)
    left = area.x + round(text_width(heading, theme.HEADING_TEXT)) + 9
    canvas.box(Rect(left, top + 6, area.right - left, 1), theme.CARD_EDGE)


def settings(groups, hints):
    canvas = Canvas(layout.SETTINGS, theme.CARD)
    for group in groups:
        ruled_heading(canvas, group.heading, group.top)
        for field in group.fields:
            paint_field(canvas, field)
    heading, lines = hints
    ruled_heading(canvas, heading, layout.HINTS_TOP)
    for line, (term, meaning) in enumerate(lines.items()):
        x, baseline = layout.SETTINGS_TEXT.x + 1, layout.HINTS_TOP + 28 + 15 * line
        canvas.text(term, x, baseline, theme.HINT_TEXT.coloured(theme.LABEL))
        canvas.text(meaning, x + 99, baseline, theme.HINT_TEXT)
    return canvas.image()


def bar_piece(rect):
    canvas = Canvas(rect)
    shapes.bar(canvas)
    return canvas


def wordmark():
    canvas = bar_piece(layout.WORDMARK)
    shapes.wordmark(canvas, layout.WORDMARK)
    return canvas.image()


def preset_box():
    canvas, face = Canvas(layout.PRESET_BOX), layout.PRESET_BOX_FACE
    for spread in range(1, 5):
        canvas.box(face.inset(-spread, -spread), faded(shapes.BLACK, 0.1), shapes.CARD_RADIUS + spread)
    canvas.box(face, theme.BAR[0], shapes.CARD_RADIUS)
    canvas.frame(face, theme.BUTTON[0], shapes.CARD_RADIUS)
    shapes.well(canvas, layout.BANK_OR_PRESET_WELL)
    return canvas.image()


def dialog():
    canvas, rect, body = Canvas(layout.DIALOG), layout.DIALOG, layout.DIALOG_BODY
    canvas.box(rect, (theme.BAR[0], theme.CARD), 7)
    canvas.frame(rect, theme.UNIT_BLUE, 7)
    shapes.well(canvas, body, theme.CARD_SHADE)
    shapes.wordmark(canvas, rect.moved(2, 3))
    x, y = layout.CLOSE_BOX.centre_x, layout.CLOSE_BOX.centre_y
    for slope in (-1, 1):
        canvas.line([(x - 4, y - 4 * slope), (x + 4, y + 4 * slope)], theme.VALUE, 1.6)
    footer = Rect(body.x + 1, body.bottom, body.width - 2, rect.bottom - body.bottom)
    canvas.text_in(footer, "Pitch-shifting delay", theme.HINT_TEXT, LEFT)
    canvas.text_in(footer, "QUORVANE", theme.HEADING_TEXT.coloured(theme.HINT), RIGHT)
    return canvas.image()


def pictures():
    window = open_window()
    return {
        Bitmap.BACKGROUND_OPEN: window,
        Bitmap.BACKGROUND_CLOSED: without_panel(window),
        Bitmap.SELECTOR_LEFT_RIGHT: selector("Left", "Right"),
        Bitmap.SELECTOR_MID_SIDE: selector("Mid", "Side"),
        **{source.title_bitmap: title(source) for source in layout.SOURCES},
        Bitmap.LFO_SETTINGS: settings(layout.LFO_SETTINGS, layout.LFO_HINTS),
        Bitmap.ENVELOPE_SETTINGS: settings(layout.ENVELOPE_SETTINGS, layout.ENVELOPE_HINTS),
        Bitmap.BAR_TILE: bar_piece(layout.BAR_MIDDLE._replace(width=1)).image(),
        Bitmap.WORDMARK: wordmark(),
        Bitmap.PRESET_BOX: preset_box(),
        Bitmap.DIMMER: Canvas(layout.DIMMER, faded(theme.PLOT, 0.72)).image(),
        Bitmap.DIALOG: dialog(),
    }
