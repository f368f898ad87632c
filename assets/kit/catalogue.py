"""What the modules of pictures register for the build."""

import functools
import json
import plistlib
from dataclasses import dataclass
from typing import Callable

from .paint import svg

DENSITY = 1.5


class AssetError(Exception):
    pass


class Registry(dict):
    def add(self, name, value):
        if name in self:
            raise AssetError(f'"{name}" is defined twice')
        self[name] = value


@dataclass
class Picture:
    name: str
    width: float
    height: float
    density: float
    origin: tuple
    draw: Callable

    @property
    def pixels(self):
        return max(1, round(self.width * self.density)), max(1, round(self.height * self.density))

    def document(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.pixels[0]}" height="{self.pixels[1]}"'
                f' viewBox="{self.origin[0]} {self.origin[1]} {self.width} {self.height}" preserveAspectRatio="none"'
                f' stroke-linejoin="round" stroke-linecap="round">{svg(self.draw())}</svg>')


@dataclass
class Sheet:
    texture: str
    trim: bool = True
    describe: Callable = None


FILES = Registry()
FRAMES = Registry()
DATA = Registry()
SHEETS = Registry()
SHEET_FRAMES = {}


def picture(name, width, height, *, density=DENSITY, origin=(0, 0), sheet=None, file=None, args=()):
    """Registers the decorated function, called with `args`, as a .png or .jpg of that size in points.

    `origin` is the drawing's coordinate at the top left corner, or "centre" to put (0, 0) in the middle. With `sheet`
    (a name or several) the picture is a frame there, and a file as well only if `file` is true.
    """
    def register(draw):
        corner = (-width / 2, -height / 2) if origin == "centre" else origin
        entry = Picture(name, width, height, density, corner, functools.partial(draw, *args))
        if file or not sheet:
            FILES.add(name, entry)
        if sheet:
            FRAMES.add(name, entry)
            for sheet_name in [sheet] if isinstance(sheet, str) else sheet:
                SHEET_FRAMES.setdefault(sheet_name, []).append(name)
        return draw
    return register


def texture_name(sheet_name):
    return sheet_name.rpartition(".")[0] + ".png"


def sheet(name, *, texture=None, trim=True, describe=None):
    """Only needed for a sheet that is unusual. For another format, `describe(texture, pixel size, frames)` gives the
    file's content from the frames' `size`, `trim` and `rect`."""
    SHEETS.add(name, Sheet(texture or texture_name(name), trim, describe))


def encode(name, content):
    if isinstance(content, (dict, list)):
        content = plistlib.dumps(content) if name.endswith(".plist") else json.dumps(content, indent=1)
    return content.encode() if isinstance(content, str) else content


def datafile(name, *, args=()):
    """Registers the decorated function as a file: text, bytes, or a dict that becomes a .plist or JSON."""
    def register(make):
        DATA.add(name, functools.partial(make, *args))
        return make
    return register


def animations(name, by_name):
    """An animation file, from {name: dict(frames=[...], delay=...)}. Its sheets are found from the frames."""
    @datafile(name)
    def content():
        frames = {frame for animation in by_name.values() for frame in animation["frames"]}
        if unknown := frames - FRAMES.keys():
            raise AssetError(f'"{name}" uses frames that no sheet has: {", ".join(sorted(unknown))}')
        sheets = {next(sheet for sheet, names in SHEET_FRAMES.items() if frame in names) for frame in frames}
        return {"sheets": sorted(sheets), "animations": by_name}


def particles(name, **settings):
    DATA.add(name, lambda: settings)
