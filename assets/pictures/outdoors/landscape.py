"""What the outdoor places are furnished with, beside the garden things of `pictures.house.outside`.

A place has four planes. Its hills keep their shape, and the house stands on them: see `by_the_house`. Its ground and its
foreground are stretched to the window, so they are drawn at STRETCHED, halfway between the squarest and the longest one.
With the camera at the house, the window shows the ground's x 0.375 to 0.625, y 0.075 to 0.325 (from the top) and the
foreground's x 0.41 to 0.59, y 0.37 to 0.55: both have to be empty there.
"""

import random

from kit import *
from pictures.house.outside import LAWN, tuft

STRETCHED = (768, 1280)
FAR_HILL = mix(tint(LEAF, 0.55), tint(SKY, 0.5), 0.45)
NEAR_HILL = mix(LAWN, tint(SEA, 0.55), 0.3)
MEADOW = mix(LAWN, SUN, 0.13)
FOLIAGE = (mix(LEAF, SEA, 0.42), mix(LEAF, SEA, 0.16), tint(LEAF, 0.12))
SAND = "#F8E6C4"


def hill(crest, bottom):
    """The land under a smooth crest, whose points run from left to right."""
    first, *middle, last = crest
    return blob((*first, 0), *middle, (*last, 0), (last[0], bottom, 0), (first[0], bottom, 0))


def by_the_house(points, corner, scale, rotation):
    """Takes points of the wide house picture into the hills, where its bottom left is at `corner` (y down)."""
    def place(x, y):
        across = polar(*corner, x * scale, rotation)
        return polar(*across, (1024 - y) * scale, rotation - 90)
    return [place(*point) for point in points]


def far_tree(x, y, size=1, colour=NEAR_HILL, slim=False):
    """Standing on (x, y), 60 high."""
    crown = blob((0, -66), (11, -40), (10, -14), (-10, -14), (-11, -40)) if slim else cloud(0, -36, 15, 15, 7)
    return group(fill(rect(-2.5, -22, 5, 24, 2), tint(WOOD, 0.3)), solid(crown, mix(colour, FOLIAGE[0], 0.5), outline=0, shade=4),
                 at=(x, y), scale=size)


def foliage(x, y, rx, ry, colour=FOLIAGE[1], seed=1, blossom=None):
    """A mass of leaves round (x, y): a hedge, a bush or a piece of a crown."""
    chance = random.Random(seed)
    spots = [(x + (column + chance.uniform(-0.3, 0.3)) * 44 + row % 2 * 22, y + (row + chance.uniform(-0.25, 0.25)) * 38)
             for column in range(-8, 9) for row in range(-5, 6)]
    spots = [(px, py) for px, py in spots if ((px - x) / rx) ** 2 + ((py - y) / ry) ** 2 < 0.85]
    marks = [daisy(px, py, 10, blossom) if blossom and i % 2 else
             fill(leaf(px, py - 9, px, py + 11, 10).rotate(chance.uniform(-55, 55)), tint(colour, 0.26))
             for i, (px, py) in enumerate(spots)]
    return solid(cloud(x, y, rx, ry, max(7, round((rx + ry) / 17)), seed), colour, marks, outline=0, shade=min(12, ry / 4))


def meadow(box, count, seed=1, avoid=lambda x, y: False):
    """Tufts and flowers strewn over a box, larger towards its bottom."""
    chance, (left, top, width, height), taken = random.Random(seed), box, []
    for _ in range(count * 30):
        x, y = left + chance.random() * width, top + chance.random() * height
        if len(taken) < count and not avoid(x, y) and all(abs(x - px) + abs(y - py) > 62 for px, py in taken):
            taken.append((x, y))
            size = 0.75 + 0.9 * (y - top) / height
            petals = (WHITE, WHITE, tint(PINK, 0.25), tint(PLUM, 0.45))[len(taken) // 2 % 4]
            yield tuft(x, y, size) if len(taken) % 2 else daisy(x, y, 8 * size, petals)


def toadstool(x, y, size=1):
    cap = symmetric((0, -44), (20, -37), (27, -21), (0, -18))
    spots = fill(circle(-12, -31, 5) + circle(5, -38, 4) + circle(15, -26, 4), CREAM)
    return group(solid(rect(-8, -24, 16, 25, 7), CREAM, outline=0, shade=3), solid(cap, tint(CORAL, 0.2), spots, outline=0),
                 at=(x, y), scale=size)


def butterfly(x, y, colour, rotate=0):
    wings = (ellipse(11, -7, 11, 9).rotate(-30) + ellipse(8, 8, 7, 7)).both()
    return group(fill(wings, colour), fill(circle(12, -8, 4).both(), WHITE, 0.7), fill(capsule(0, -8, 0, 10, 4), tint(INK, 0.3)),
                 at=(x, y), rotate=rotate)
