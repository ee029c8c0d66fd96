"""Writes the interface description: the tree of views that the editor builds when it opens."""

import layout
from bitmaps import Bitmap

HEADER = """<?xml version="1.0"?>
<!-- The editor's views, each placed within its parent; later ones draw over earlier ones.
     Written by "make art": change tools/art/ rather than this file. -->
"""
MINIMUM_ON_THE_LEFT = 8


class View:
    def __init__(self, element, rect, children=(), **attributes):
        self.element = element
        self.rect = rect
        self.children = list(children)
        self.attributes = attributes

    def lines(self, parent, depth):
        x, y, width, height = self.rect.moved(-parent.x, -parent.y)
        attributes = {"x": x, "y": y, "width": width, "height": height, **self.attributes}
        indent = "  " * depth
        opening = " ".join([f"{indent}<{self.element}", *(f"{name}={value}" for name, value in attributes.items())])
        if not self.children:
            yield f"{opening} />"
            return
        yield f"{opening}>"
        for child in self.children:
            yield from child.lines(self.rect, depth + 1)
        yield f"{indent}</{self.element}>"


def menu_text(entries):
    return '"' + "\\n".join(entries) + '"'


def group(rect, children, tag, number=0):
    """Shown while the tag's value is the number. A group has no picture, so its widgets copy the window's."""
    return View("nGroup", rect, children, tag=tag, pagenumber=number)


def page(rect, bitmap, children=(), **attributes):
    return View("nPage", rect, children, background=bitmap, **attributes)


def pictured(element, control, suffix="", **attributes):
    if control.entries:
        attributes["txt"] = menu_text(control.entries)
    return View(element, control.rect, background=control.bitmap, **attributes, tag=control.tag + suffix)


def push_button(control):
    return pictured("CKickButton2", control, heightofoneimage=control.rect.height)


def switch(control, suffix=""):
    return pictured("CMovieButton3", control, suffix)


def tab(rect, tag, value):
    """The button lights up only under the pointer; the page above it keeps the chosen one lit."""
    return [View("nHover", rect, background=Bitmap.LIT_TAB, tag=tag, val=value),
            page(rect, Bitmap.LIT_TAB, tag=tag, pagenumber=value)]


def field_view(field, lfo_number=None):
    tag = field.tag.format(lfo_number)
    if not field.entries:
        return View("CEQTextL", field.rect, tag=tag)
    menu = {"font": Bitmap.FONT_LARGE, "text": menu_text(field.entries), "tag": tag}
    if field.typing_tag:
        return View("dMenu", field.rect, **menu, nametag=field.typing_tag.format(lfo_number))
    return View("nMenu", field.rect, **menu)


def top_panel():
    sliders = [View("CEQHSlider", slider.rect, background=Bitmap.SLIDER_TRACK, handle=Bitmap.SLIDER_HANDLE,
                    rangehandle=slider.rect.width, style=MINIMUM_ON_THE_LEFT, tag=slider.tag)
               for slider in layout.SLIDERS]
    menus = [pictured("SOptionMenu", layout.TOPOLOGY_MENU), *map(field_view, layout.PANEL_FIELDS)]
    return group(layout.PANEL, sliders + menus, "kGUIPanel", 1)


def knob_and_value(column, suffix, set_number):
    tag = column.tag + suffix
    knob, value = View("CEQKnob", column.knob, tag=tag), View("CEQText", column.value, tag=tag)
    if column is layout.PITCH_COLUMN:
        lock = layout.PITCH_LOCK.tag + suffix
        semitones = View("CEQTextNote", column.value, tag=tag)
        return [knob, group(column.value, [value], lock, 0), group(column.value, [semitones], lock, 1)]
    if column is layout.DELAY_COLUMN:
        sync = layout.DELAY_SYNC.tag + suffix
        both = column.value._replace(y=column.knob.y, height=column.value.bottom - column.knob.y)
        notes = View("dMenuC", column.value, font=Bitmap.FONT_LARGE, text=menu_text(layout.DELAY_NOTES),
                     tag="kDelaySynchTime" + suffix, nametag=f"kGUIEditDelay{set_number + 1}")
        return [group(both, [knob, value], sync, 0),
                group(both, [View("CEQKnobD", column.knob, tag=tag), notes], sync, 1)]
    return [knob, value]


def parameter_set(number, suffix):
    menus = [pictured("SOptionMenuH", stage.menu, suffix) for stage in layout.STAGES if stage.menu]
    knobs = [view for column in layout.COLUMNS for view in knob_and_value(column, suffix, number)]
    depths = [View("CEQText", column.depth(source.row), tag=f"kMod{source.row + 1}{column.target}{suffix}")
              for source in layout.SOURCES for column in layout.COLUMNS]
    switches = [switch(layout.DELAY_SYNC, suffix), switch(layout.PITCH_LOCK, suffix)]
    columns = View("nGroup", layout.COLUMNS_AREA, knobs + depths + switches)
    return group(layout.MAIN, [*menus, columns], "kGUIControls", number)


def set_selector(stereo_mode, bitmap):
    views = [page(layout.SELECTOR, bitmap)]
    for number, (tag, picture) in enumerate([("kGUICopyToSecond", Bitmap.COPY_TO_B),
                                             ("kGUICopyToFirst", Bitmap.COPY_TO_A)]):
        views += tab(layout.SET_TABS[number], "kGUIControls", number)
        copy = push_button(layout.Control(tag, layout.COPY_BUTTON, picture))
        views.append(group(layout.COPY_BUTTON, [copy], "kGUIControls", number))
    return View("nGroup", layout.SELECTOR, views, background=bitmap, tag="kGUIStereoMode", pagenumber=stereo_mode)


def main_section():
    selectors = [group(layout.SELECTOR, [], "kGUIStereoMode", layout.ONE_SET_PAGE),
                 *(set_selector(mode, bitmap) for mode, bitmap in layout.SELECTORS.items())]
    tabs = [view for source in layout.SOURCES for view in tab(source.tab, "kGUIModShow", source.row)]
    strip = View("nGroup", layout.SIDE_STRIP, selectors + tabs)
    return group(layout.MAIN, [parameter_set(0, ""), parameter_set(1, "_b"), strip], "kGUIMainSection")


def preset_box():
    def file_buttons(number, save_tag, load_tag):
        buttons = [layout.Control(save_tag, layout.SAVE, Bitmap.SAVE),
                   layout.Control(load_tag, layout.LOAD, Bitmap.LOAD)]
        return group(layout.FILE_BUTTONS, map(push_button, buttons), layout.BANK_OR_PRESET.tag, number)

    views = [
        push_button(layout.PREVIOUS_PRESET),
        pictured("CPresetMenu", layout.PRESET_MENU, font=Bitmap.FONT_SMALL),
        push_button(layout.NEXT_PRESET),
        file_buttons(0, "kGUISavePreset", "kGUILoadPreset"),
        file_buttons(1, "kGUISave", "kGUILoad"),
        pictured("nHoverButton", layout.BANK_OR_PRESET),
    ]
    return page(layout.PRESET_BOX, Bitmap.PRESET_BOX, views, tag="kGUIPresetBox", pagenumber=0)


def top_bar():
    tools = [push_button(layout.RESET), push_button(layout.UNDO), push_button(layout.REDO),
             pictured("SOptionMenu", layout.STEREO_MENU), switch(layout.PANEL_SWITCH), switch(layout.PRESETS_SWITCH),
             push_button(layout.PREFERENCES), switch(layout.BYPASS)]
    return [page(layout.WORDMARK, Bitmap.WORDMARK, [View("nPageSelect", layout.WORDMARK, tag="kGUIAbout", val=1)]),
            View("nTiled", layout.BAR_MIDDLE, background=Bitmap.BAR_TILE),
            View("nPage", layout.TOOLBAR, tools)]


def source_page(source):
    number = source.row + 1
    if source is layout.ENVELOPE:
        bitmap, settings = Bitmap.ENVELOPE_SETTINGS, layout.ENVELOPE_SETTINGS
        graph = View("EnvGraph", layout.GRAPH, tag="kGUIEnvFollowerGraph")
    else:
        bitmap, settings = Bitmap.LFO_SETTINGS, layout.LFO_SETTINGS
        graph = View("BGraph", layout.GRAPH, tag=f"kGUILFOGraph{number}")
    fields = [field_view(field, number) for row in settings for field in row.fields]
    views = [page(layout.TITLE, source.title_bitmap), page(layout.SETTINGS, bitmap, fields), graph]
    return group(layout.MODULATION, views, "kGUIModShow", source.row)


def overlay():
    views = [View("nPageSelect", layout.CLOSE_BOX, tag="kGUISetup", val=0), View("SetupWindow", layout.DIALOG_BODY)]
    return [page(layout.DIMMER, Bitmap.DIMMER, tag="kGUISetup", pagenumber=1),
            View("nDraggablePage", layout.DIALOG, views, background=Bitmap.DIALOG, tag="kGUISetup", pagenumber=1)]


def window():
    modulation = group(layout.MODULATION, map(source_page, layout.SOURCES), "kGUIModSection")
    views = [top_panel(), main_section(), preset_box(), *top_bar(), modulation, *overlay()]
    return page(layout.WINDOW, Bitmap.BACKGROUND_OPEN, views)


def text():
    return HEADER + "\n".join(["<ui>", *window().lines(layout.WINDOW, 1), "</ui>", ""])
