"""Writes resources/ui.xml and every picture in resources/bitmaps/. Run it with "make art" and commit what changes.

Places and labels are in layout.py, colours and type in theme.py.
"""

from pathlib import Path

import backgrounds
import controls
import description
from bitmap_font import LARGE_FONT, SMALL_FONT
from bitmaps import Bitmap

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def main():
    pictures = {Bitmap.FONT_SMALL: SMALL_FONT.strip(), Bitmap.FONT_LARGE: LARGE_FONT.strip(),
                **backgrounds.pictures(), **controls.pictures()}
    folder = RESOURCES / "bitmaps"
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        old.unlink()
    for bitmap in Bitmap:
        picture = pictures[bitmap]
        opaque = picture.getchannel("A").getextrema() == (255, 255)
        picture.convert("RGB" if opaque else "RGBA").save(folder / bitmap.file_name, optimize=True)
    (RESOURCES / "ui.xml").write_text(description.text(), encoding="ascii")
    print(f"art: wrote ui.xml and {len(Bitmap)} pictures to {RESOURCES}")


if __name__ == "__main__":
    main()
