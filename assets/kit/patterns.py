"""Repeating patterns. Each fills a shape, or a box (x, y, w, h), and is clipped to it."""

import math
import random

from .colours import darker, mix, tint
from .paint import clip, fill, group, stroke, svg
from .shapes import Shape, circle, line, rect, union


def _area(area):
    shape = area if isinstance(area, Shape) else rect(*area)
    return shape, *shape.box


def _cells(w, h, step_x, step_y):
    return [(column, row) for row in range(math.ceil(h / step_y) + 1) for column in range(-1, math.ceil(w / step_x) + 1)]


def repeat(area, motif, step, step_y=None, stagger=True):
    """Repeats a drawing made round (0, 0); a list of drawings takes turns."""
    shape, x, y, w, h = _area(area)
    motifs = [svg(one) for one in motif] if isinstance(motif, list) else [svg(motif)]
    step_y = step_y or step * 0.85
    return clip(shape, [group(motifs[(column + row) % len(motifs)],
                              at=(x + (column + 0.25 + 0.5 * (stagger and row % 2)) * step, y + (row + 0.4) * step_y))
                        for column, row in _cells(w, h, step, step_y)])


def dots(area, colour, radius=7, step=70):
    return repeat(area, fill(circle(0, 0, radius), colour), step)


def stripes(area, colour, width=16, step=None, angle=0, opacity=1):
    """Level at angle 0, upright at 90."""
    shape, x, y, w, h = _area(area)
    step, reach = step or 2 * width, math.hypot(w, h) / 2
    count = math.ceil(reach / step)
    bands = union(rect(-reach, i * step - width / 2, 2 * reach, width) for i in range(-count, count + 1))
    return clip(shape, fill(bands.rotate(angle, (0, 0)).move(x + w / 2, y + h / 2), colour, opacity))


def gingham(area, colour, width=16, opacity=0.45):
    return svg(stripes(area, colour, width, angle=angle, opacity=opacity) for angle in (0, 90))


def checks(area, colour, size=40):
    shape, x, y, w, h = _area(area)
    return clip(shape, fill(union(rect(x + column * size, y + row * size, size, size)
                                  for column, row in _cells(w, h, size, size) if (column + row) % 2), colour))


def tiles(area, colour, size=90, height=None, accent=None, grout=None, stagger=False, seed=1):
    """Rounded wall tiles, a few of them in the accent colour. Staggered low ones are bricks."""
    shape, x, y, w, h = _area(area)
    chance, height, gap = random.Random(seed), height or size, size * 0.065
    return clip(shape, fill(shape, grout or tint(colour, 0.5)), [
        fill(rect(x + (column + 0.5 * (stagger and row % 2)) * size + gap / 2, y + row * height + gap / 2,
                  size - gap, height - gap, 2 * gap), accent if accent and chance.random() < 0.18 else colour)
        for column, row in _cells(w, h, size, height)])


def floorboards(area, colour="#F2CFA4", board=50, length=320, seed=1):
    shape, x, y, w, h = _area(area)
    chance, seam = random.Random(seed), mix(darker(colour, 0.08), "#C98A4B", 0.22)
    boards = []
    for row in range(math.ceil(h / board)):
        left, top = x - chance.uniform(0, length), y + row * board
        while left < x + w:
            plank, grain = rect(left, top, length, board), left + chance.uniform(0.1, 0.6) * length
            level = top + chance.uniform(0.3, 0.7) * board
            boards += [fill(plank, tint(colour, chance.uniform(0, 0.16))), stroke(plank, seam, 3),
                       stroke(line((grain, level), (grain + length * 0.2, level)), seam, 2.5, 0.5)]
            left += length
    return clip(shape, boards)
