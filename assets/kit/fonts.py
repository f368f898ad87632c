"""The open Debian fonts that stand behind the font files that the game names."""

import functools
import struct
from pathlib import Path

LETTERING_FAMILY = "Quicksand"
FONTS = {
    "Trebuchet MS.ttf": "Cabin-Regular",
    "Trebuchet MS Bold.ttf": "Cabin-Bold",
    "LuckiestGuy.ttf": "Dosis-ExtraBold",
    "Montserrat-Bold.ttf": "Quicksand-Bold",
}
# The game lowers this font's text by a tenth of its size, so its letters have to sit that much higher in their line.
RAISED = {"LuckiestGuy.ttf": 0.14}


def font_file(stem):
    found = sorted(Path("/usr/share/fonts").rglob(stem + ".[ot]tf"))
    if not found:
        raise FileNotFoundError(f"the font {stem} is not installed; see tools/packages.sh")
    return found[0]


def raised(stem, ems):
    """The font's bytes, with ascent and descent shifted so that the letters sit higher in a line of the same height."""
    font = bytearray(font_file(stem).read_bytes())
    count, = struct.unpack_from(">H", font, 4)
    tables = dict(struct.unpack_from(">4s4xI", font, 12 + 16 * i) for i in range(count))
    shift = round(ems * struct.unpack_from(">H", font, tables[b"head"] + 18)[0])
    for place in tables[b"hhea"] + 4, tables[b"OS/2"] + 68:
        ascent, descent = struct.unpack_from(">hh", font, place)
        struct.pack_into(">hh", font, place, ascent - shift, descent - shift)
    return bytes(font)


@functools.cache
def lettering_width(letter):
    """As a fraction of the font size."""
    from PIL import ImageFont
    return ImageFont.truetype(str(font_file("Quicksand-Bold")), 1000).getlength(letter) / 1000
