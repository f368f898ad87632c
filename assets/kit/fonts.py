"""The open Debian fonts that stand behind the font files that the game names."""

import functools
from pathlib import Path

LETTERING_FAMILY = "Quicksand"
FONTS = {
    "Trebuchet MS.ttf": "Cabin-Regular",
    "Trebuchet MS Bold.ttf": "Cabin-Bold",
    "LuckiestGuy.ttf": "Dosis-ExtraBold",
    "Montserrat-Bold.ttf": "Quicksand-Bold",
}


def font_file(stem):
    found = sorted(Path("/usr/share/fonts").rglob(stem + ".[ot]tf"))
    if not found:
        raise FileNotFoundError(f"the font {stem} is not installed; see tools/packages.sh")
    return found[0]


@functools.cache
def lettering_width(letter):
    """As a fraction of the font size."""
    from PIL import ImageFont
    return ImageFont.truetype(str(font_file("Quicksand-Bold")), 1000).getlength(letter) / 1000
