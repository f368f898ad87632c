"""Renders pictures and packs sprite sheets."""

import functools
import json
import math
import subprocess
from pathlib import Path

from PIL import Image

from kit.catalogue import AssetError

from .cache import cached

MAX_SHEET_WIDTH = 2048
PADDING = 4
JPEG_QUALITY = 90


def render(picture):
    """Always a PNG."""
    document = picture.document().encode()

    def make(path):
        result = subprocess.run(["rsvg-convert", "-o", path], input=document, capture_output=True)
        if result.returncode:
            raise AssetError(f'"{picture.name}" cannot be rendered: {result.stderr.decode().strip()}')
    return cached(document, ".png", make)


def render_file(picture):
    png = render(picture)
    if not picture.name.endswith(".jpg"):
        return png

    def make(path):
        image = Image.open(png).convert("RGBA")
        paper = Image.new("RGBA", image.size, "white")
        Image.alpha_composite(paper, image).convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0)
    return cached((png.name, JPEG_QUALITY), ".jpg", make)


def _kept_box(image):
    """What is not transparent, and one pixel round it so that its edge is filtered smoothly."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)


def shelve(sizes, width, gap):
    """Lays pieces out in rows. Returns the size used and each piece's corner."""
    corners, x, y, row_height, used = {}, 0, 0, 0, 0
    for key, (w, h) in sizes.items():
        if x and x + w > width:
            x, y, row_height = 0, y + row_height + gap, 0
        corners[key] = x, y
        x, row_height, used = x + w + gap, max(row_height, h), max(used, x + w)
    return (used, y + row_height), corners


def _tightest_layout(sizes):
    tallest_first = dict(sorted(sizes.items(), key=lambda item: -item[1][1]))
    layouts = [shelve(tallest_first, width, PADDING) for width in range(MAX_SHEET_WIDTH, 127, -64)]
    return min(layouts, key=lambda layout: math.prod(layout[0]) * (1 + max(layout[0]) / MAX_SHEET_WIDTH / 4))


def _pack(name, frames, trim):
    pieces, kept = {}, []
    for picture, png in frames:
        image = Image.open(png).convert("RGBA")
        box = _kept_box(image) if trim else (0, 0, *image.size)
        piece = image.crop(box)
        if piece.width > MAX_SHEET_WIDTH:
            raise AssetError(f'"{picture.name}" is too wide for the sheet "{name}"')
        key = piece.size, piece.tobytes()
        pieces[key] = piece
        kept.append((picture, box, key))

    size, corners = _tightest_layout({key: piece.size for key, piece in pieces.items()})
    texture = Image.new("RGBA", size)
    for key, piece in pieces.items():
        texture.paste(piece, corners[key])
    layout = {}
    for picture, box, key in kept:
        point_sizes = [picture.width / picture.pixels[0], picture.height / picture.pixels[1]] * 2
        layout[picture.name] = {
            "size": [picture.width, picture.height],
            "trim": [round(pixels * points, 4) for pixels, points in zip(box[:2] + pieces[key].size, point_sizes)],
            "rect": [*corners[key], *pieces[key].size],
        }
    return texture, layout


def pack(name, frames, trim):
    """Packs [(picture, its rendered file)]. Returns the texture's file, its size in pixels, and the frames by name."""
    ingredients = (Path(__file__).read_text(), trim, [(p.name, p.width, p.height, png.name) for p, png in frames])
    packed = functools.cache(lambda: _pack(name, frames, trim))
    texture = cached(ingredients, ".png", lambda path: packed()[0].save(path, compress_level=3))
    layout = cached(ingredients, ".json", lambda path: path.write_text(json.dumps(packed()[1])))
    return texture, Image.open(texture).size, json.loads(layout.read_text())
