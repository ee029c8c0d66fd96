"""The number under which the editor asks for each picture. The names become the names of the files."""

from enum import IntEnum


class Bitmap(IntEnum):
    FONT_SMALL = 101
    FONT_LARGE = 102
    PRESET_BOX = 211
    BANK_OR_PRESET = 212
    BACKGROUND_OPEN = 300
    LFO_SETTINGS = 301
    TITLE_ENVELOPE = 302
    TITLE_LFO_1 = 303
    TITLE_LFO_2 = 304
    TITLE_LFO_3 = 305
    LIT_TAB = 306
    ENVELOPE_SETTINGS = 307
    BACKGROUND_CLOSED = 310
    SELECTOR_LEFT_RIGHT = 311
    SELECTOR_MID_SIDE = 312
    DIALOG = 400
    DIMMER = 401
    SLIDER_HANDLE = 402
    SLIDER_TRACK = 403
    SAVE = 501
    LOAD = 502
    DELAY_SYNC = 503
    PITCH_LOCK = 504
    PREVIOUS_PRESET = 505
    PRESET_NAME = 506
    NEXT_PRESET = 507
    PITCH_MODES = 600
    DELAY_MODES = 601
    FILTER_TYPES = 602
    TOPOLOGIES = 603
    KNOB = 700
    KNOB_SYNCED = 701
    COPY_TO_B = 703
    COPY_TO_A = 704
    PANEL = 801
    STEREO_MODES = 802
    BYPASS = 804
    REDO = 805
    UNDO = 806
    RESET = 807
    PREFERENCES = 808
    PRESETS = 810
    BAR_TILE = 900
    WORDMARK = 901

    @property
    def file_name(self):
        return f"{self.value}-{self.name.lower().replace('_', '-')}.png"
