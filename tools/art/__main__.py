"""Writes resources/ui.xml and every picture in resources/bitmaps/. Run it with "make art" and commit what changes.
With --out FOLDER it writes them into FOLDER instead, which is how a test compares them with the committed ones.

Places and labels are in layout.py, colours and type in theme.py.
"""

import argparse
from pathlib import Path

import backgrounds
import controls
import description
from bitmap_font import LARGE_FONT, SMALL_FONT
from bitmaps import Bitmap

RESOURCES = Path(__file__).resolve().parents[2] / "resources"


def main():
    parser = argparse.ArgumentParser(prog="tools/art")
    parser.add_argument("--out", type=Path, default=RESOURCES, metavar="FOLDER",
                        help="where ui.xml and bitmaps/ go (default: the resources folder)")
    resources = parser.parse_args().out
    pictures = {Bitmap.FONT_SMALL: SMALL_FONT.strip(), Bitmap.FONT_LARGE: LARGE_FONT.strip(),
                **backgrounds.pictures(), **controls.pictures()}
    folder = resources / "bitmaps"
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.glob("*.png"):
        old.unlink()
    for bitmap in Bitmap:
        picture = pictures[bitmap]
        opaque = picture.getchannel("A").getextrema() == (255, 255)
        picture.convert("RGB" if opaque else "RGBA").save(folder / bitmap.file_name, optimize=True)
    (resources / "ui.xml").write_text(description.text(), encoding="ascii")
    print(f"art: wrote ui.xml and {len(Bitmap)} pictures to {resources}")


if __name__ == "__main__":
    main()
