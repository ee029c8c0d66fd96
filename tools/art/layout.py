"""Where everything is and what it is called. The description and the pictures both take their places from here.

Every rectangle is in the coordinates of the window with its top panel open. The editor's code knows the sizes of the
window, the sections, the knobs and the graphs, so those cannot change here alone.
"""

from typing import NamedTuple

import menus
from bitmaps import Bitmap
from geometry import Rect

WINDOW = Rect(0, 0, 776, 675)
PADDING = 8

OFF_ON = ("Off", "On")
NOTE_KINDS = menus.labels("noteModifiers")
LFO_RATES = menus.labels("noteLengths")
SEQUENCE_RATES = LFO_RATES[:menus.count("sequenceRateCount")]
LFO_SHAPES = ("Square", "Triangle", "Saw", "RevSaw", "Sine", "Random", "C Random", "C Rnd S", "Custom")
GRID_LINES = tuple(str(count) for count in range(16))
DELAY_NOTES = menus.labels("delayNoteValues")
PITCH_MODES = menus.labels("pitchModes")
DELAY_MODES = menus.labels("delayReaders")
FILTER_TYPES = menus.labels("filterResponses")
TOPOLOGIES = menus.labels("topologies")
FX_MIX_POINTS = menus.labels("fxMixPoints")
GAIN_POINTS = menus.labels("gainPoints")
STEREO_MODES = menus.labels("stereoModes")
ENVELOPE_SOURCES = menus.labels("envelopeSources")


class Control(NamedTuple):
    """A control that shows a picture of its own; with entries it is a menu."""

    tag: str
    rect: Rect
    bitmap: Bitmap
    entries: tuple = ()


class Field(NamedTuple):
    """A labelled well that holds a value box or, with entries, a menu. In a tag, {} stands for the LFO's number."""

    well: Rect
    label: str
    tag: str
    entries: tuple = ()
    typing_tag: str = ""

    @property
    def rect(self):
        return self.well.at(6, 2, self.well.width - 8, 14)


def field_row(x, y, width, *contents):
    """Fields of equal size that share a width."""
    pitch = (width + PADDING) // len(contents)
    return [Field(Rect(x + i * pitch, y, pitch - PADDING, 18), *content) for i, content in enumerate(contents)]


# The top bar

BAR = Rect(0, 0, 776, 25)
WORDMARK = BAR.at(0, 0, 169, 25)
BAR_MIDDLE = BAR.at(169, 0, 297, 25)
TOOLBAR = BAR.at(466, 0, 310, 25)
RESET = Control("kGUIFlat", TOOLBAR.at(0, 0, 39, 25), Bitmap.RESET)
UNDO = Control("kGUIUndo", TOOLBAR.at(39, 0, 21, 25), Bitmap.UNDO)
REDO = Control("kGUIRedo", TOOLBAR.at(60, 0, 21, 25), Bitmap.REDO)
STEREO_MENU = Control("kGUIStereoMode", TOOLBAR.at(81, 0, 78, 25), Bitmap.STEREO_MODES, STEREO_MODES)
PANEL_SWITCH = Control("kGUIPanel", TOOLBAR.at(159, 0, 49, 25), Bitmap.PANEL)
PRESETS_SWITCH = Control("kGUIPresetPage", TOOLBAR.at(208, 0, 53, 25), Bitmap.PRESETS)
PREFERENCES = Control("kGUISetup", TOOLBAR.at(261, 0, 22, 25), Bitmap.PREFERENCES)
BYPASS = Control("kBypass", TOOLBAR.at(283, 0, 27, 25), Bitmap.BYPASS)

# The preset box, tucked behind the bar. Its face is short enough to cover only headings when it is pulled down.

PRESET_BOX = Rect(225, -5, 325, 30)
PRESET_BOX_FACE = PRESET_BOX.at(11, -6, 303, 30)
PREVIOUS_PRESET = Control("kGUIPresetPrev", PRESET_BOX.at(18, 6, 13, 14), Bitmap.PREVIOUS_PRESET)
PRESET_MENU = Control("kGUIPresetMenu", PRESET_BOX.at(33, 6, 140, 14), Bitmap.PRESET_NAME)
NEXT_PRESET = Control("kGUIPresetNext", PRESET_BOX.at(175, 6, 13, 14), Bitmap.NEXT_PRESET)
BANK_OR_PRESET = Control("kGUIBankOrPreset", PRESET_BOX.at(199, 9, 33, 7), Bitmap.BANK_OR_PRESET)
BANK_OR_PRESET_WELL = PRESET_BOX.at(196, 6, 39, 14)
FILE_BUTTONS = PRESET_BOX.at(237, 6, 70, 14)
SAVE = FILE_BUTTONS.at(0, 0, 34, 14)
LOAD = FILE_BUTTONS.at(36, 0, 34, 14)

# The top panel

PANEL = Rect(0, 25, 776, 110)
CHARACTER_CARD = Rect(10, 32, 264, 93)
ROUTING_CARD = Rect(281, 32, 246, 93)
SEQUENCER_CARD = Rect(534, 32, 232, 93)
PANEL_CARDS = {"CHARACTER": CHARACTER_CARD, "ROUTING": ROUTING_CARD, "PRESET SEQUENCER": SEQUENCER_CARD}


class Slider(NamedTuple):
    label: str
    tag: str
    rect: Rect


SLIDER_HANDLE = Rect(0, 0, 15, 23)
SLIDERS = [
    Slider(label, tag, CHARACTER_CARD.at(106, 19 + 23 * row, 148, 23))
    for row, (label, tag) in enumerate(
        [("Aliasing", "kAliasing"), ("Distortion", "kDistortion"), ("Delay smooth", "kDelaySmooth")])
]

TOPOLOGY_WELL = ROUTING_CARD.at(PADDING, 32, 111, 53)
TOPOLOGY_MENU = Control("kTopology", TOPOLOGY_WELL.at(13, 7, 92, 24), Bitmap.TOPOLOGIES, TOPOLOGIES)
PANEL_FIELDS = [
    *field_row(408, 64, 111, ("Gain stage", "kGainPoint", GAIN_POINTS)),
    *field_row(408, 99, 111, ("FX mix", "kFXMixPoint", FX_MIX_POINTS)),
    *field_row(542, 64, 216, ("Sequence", "kPresetSequence", OFF_ON), ("Random order", "kSequenceRandom", OFF_ON)),
    *field_row(542, 99, 216, ("Rate", "kSequenceRate", SEQUENCE_RATES), ("Note", "kSequenceRateDot", NOTE_KINDS)),
]

# The main section: nine columns, each a knob above the depths of the four sources that modulate it

MAIN = Rect(0, 132, 776, 223)
MAIN_CARD = MAIN.at(10, 0, 756, 216)
COLUMNS_AREA = MAIN.at(0, 28, 776, 195)
MATRIX = MAIN.at(10, 102, 756, 114)
COLUMN_PITCH = 76
KNOB_CENTRE = (22, 21)
KNOB_LABEL_BASELINE = MAIN.y + 86
MATRIX_LABEL_BASELINE = MATRIX.y + 10


class Column(NamedTuple):
    index: int
    label: str
    tag: str
    target: int

    @property
    def centre_x(self):
        return 117 + COLUMN_PITCH * self.index

    @property
    def knob(self):
        return COLUMNS_AREA.at(self.centre_x - KNOB_CENTRE[0], 8, 45, 45)

    @property
    def value(self):
        return COLUMNS_AREA.at(self.centre_x - 35, 60, 70, 14)

    def depth(self, row):
        return self.value.moved(0, 30 + 25 * row)


COLUMNS = [
    Column(0, "Shift", "kPitchShift", 2),
    Column(1, "Smoothing", "kFadeTime", 8),
    Column(2, "Time", "kDelay", 3),
    Column(3, "Frequency", "kFreq", 5),
    Column(4, "Q", "kQ", 6),
    Column(5, "Feedback", "kFeedback", 4),
    Column(6, "Output mix", "kOutMix", 9),
    Column(7, "Gain", "kGain", 7),
    Column(8, "Wet/Dry", "kWetDry", 1),
]
PITCH_COLUMN, DELAY_COLUMN = COLUMNS[0], COLUMNS[2]


def menu_row(first_column, column_count):
    return MAIN.at(COLUMNS[first_column].centre_x - 33, 18, COLUMN_PITCH * column_count - 9, 11)


class Stage(NamedTuple):
    """Neighbouring columns under one heading, with the menu that they share."""

    heading: str
    rect: Rect
    menu_label: str = ""
    menu: Control = None


def stage_with_menu(heading, rect, menu_label, tag, bitmap, entries):
    return Stage(heading, rect, menu_label, Control(tag, rect, bitmap, entries))


STAGES = [
    stage_with_menu("PITCH", menu_row(0, 2), "mode", "kMode", Bitmap.PITCH_MODES, PITCH_MODES),
    stage_with_menu("DELAY", menu_row(2, 1), "mode", "kDelayMode", Bitmap.DELAY_MODES, DELAY_MODES),
    stage_with_menu("FILTER", menu_row(3, 2), "type", "kFiltType", Bitmap.FILTER_TYPES, FILTER_TYPES),
    Stage("LOOP", menu_row(5, 1)),
    Stage("OUTPUT", menu_row(6, 3)),
]
PITCH_LOCK = Control("kPitchLock", PITCH_COLUMN.knob.at(45, 28, 11, 12), Bitmap.PITCH_LOCK)
DELAY_SYNC = Control("kDelaySynch", DELAY_COLUMN.knob.at(45, 29, 11, 11), Bitmap.DELAY_SYNC)

SIDE_STRIP = MAIN.at(0, 28, 68, 195)
SELECTOR = SIDE_STRIP.at(20, 0, 48, 70)
SET_TABS = [SIDE_STRIP.at(24, 22 * row, 41, 21) for row in range(2)]
COPY_BUTTON = SIDE_STRIP.at(24, 51, 41, 17)
# The stereo mode shows a page of the selector: an empty one in "Stereo", which has one set only.
ONE_SET_PAGE = STEREO_MODES.index("Stereo")
SELECTORS = {STEREO_MODES.index("L+R"): Bitmap.SELECTOR_LEFT_RIGHT, STEREO_MODES.index("M+S"): Bitmap.SELECTOR_MID_SIDE}


class Source(NamedTuple):
    """A modulation source: its row of the matrix, whose label is the tab that shows its page."""

    row: int
    label: str
    title: str
    title_bitmap: Bitmap

    @property
    def tab(self):
        return Rect(SET_TABS[0].x, PITCH_COLUMN.depth(self.row).y - 4, 41, 21)


LFOS = [Source(row, f"LFO {row + 1}", f"LFO {row + 1}", Bitmap(Bitmap.TITLE_LFO_1 + row)) for row in range(3)]
ENVELOPE = Source(3, "Env", "ENVELOPE FOLLOWER", Bitmap.TITLE_ENVELOPE)
SOURCES = [*LFOS, ENVELOPE]

# The modulation section

MODULATION = Rect(0, 355, 776, 303)
MODULATION_CARD = MODULATION.at(10, 0, 756, 310)
TITLE = MODULATION.at(304, 0, 150, 21)
GRAPH = MODULATION.at(18, 25, 436, 277)
SETTINGS = MODULATION.at(457, 21, 305, 285)
SETTINGS_TEXT = SETTINGS.at(11, 4, 289, 277)


class SettingsGroup(NamedTuple):
    heading: str
    top: int
    fields: list


def settings_group(row, heading, *contents):
    top = SETTINGS_TEXT.y + 66 * row
    return SettingsGroup(heading, top, field_row(SETTINGS_TEXT.x, top + 32, SETTINGS_TEXT.width, *contents))


LFO_SETTINGS = [
    settings_group(0, "WAVE", ("Shape", "kGUILFOShape{}", LFO_SHAPES),
                   ("Rate", "kSync{}", LFO_RATES, "kGUIEditSync{}"), ("Note", "kTrip{}", NOTE_KINDS)),
    settings_group(1, "FEEL", ("Swing", "kSwing{}"), ("Smooth", "kSmooth{}"), ("Phase", "kPhase{}")),
    settings_group(2, "GRID", ("Lines X", "kGUISubdivideX", GRID_LINES), ("Lines Y", "kGUISubdivideY", GRID_LINES),
                   ("Snap", "kGUISnap", OFF_ON)),
]
ENVELOPE_SETTINGS = [
    settings_group(0, "INPUT", ("Source", "kEnvSource", ENVELOPE_SOURCES), ("Low-pass", "kEnvLPF")),
    settings_group(1, "TIMING", ("Attack", "kEnvAttack"), ("Release", "kEnvRelease")),
    settings_group(2, "LEVEL", ("Threshold", "kEnvThresh"), ("Scale", "kEnvScale")),
]
HINTS_TOP = SETTINGS_TEXT.y + 198
LFO_HINTS = ("EDITING", {"Drag": "moves a point or a handle", "Double-click": "adds a point",
                         "Shift-click": "removes the nearest point", "Right-click": "copies, pastes or straightens"})
ENVELOPE_HINTS = ("SOURCES", {"Int": "follows the main input", "Ext": "follows the sidechain",
                              "Int+Ext": "follows both together"})
assert set(ENVELOPE_HINTS[1]) == set(ENVELOPE_SOURCES), "each entry of the envelope's source menu needs one hint"

# The preferences overlay

DIMMER = Rect(0, 25, 776, 650)
DIALOG = Rect(59, 82, 497, 321)
CLOSE_BOX = DIALOG.at(465, 0, 32, 30)
DIALOG_BODY = DIALOG.at(11, 29, 475, 268)
