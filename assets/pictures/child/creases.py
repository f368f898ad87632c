"""What the laundry does to a garment."""

import math
import random

from kit import *


def _rumpled_outline(shape, chance):
    """Bulges to add to a shape. Nothing is taken away, since the flat garment has to stay hidden."""
    points = shape.points(14)
    lumps, last = [], points[0]
    for point in points:
        if math.dist(point, last) > 40:
            if math.dist(point, last) < 60:
                lumps.append(limb([last, point], chance.uniform(2, 6), chance.uniform(14, 22)))
            last = point
    return lumps


def _crease(x, y, length, angle, chance):
    kink = chance.choice((-1, 1)) * chance.uniform(18, 34)
    start, end = polar(x, y, length / 2, angle + 180), polar(x, y, length / 2, angle + kink)
    fold = polygon([start, (x, y), end, polar(x, y, length * 0.24, angle + 90 + kink / 2)])
    ridge = limb([(x, y), start], 3.8, 1) + limb([(x, y), end], 3.8, 1) + limb([(x, y), polar(x, y, length * 0.3, angle - 70)], 3, 1)
    return [fill(fold, INK, 0.17), fill(ridge.move(-2, -2.5), WHITE, 0.5), fill(ridge, INK, 0.55)]


def crumpled(garment, seed):
    """Lies exactly over the flat garment, and covers it."""
    chance = random.Random(seed)
    x, y, w, h = garment.shape.box
    rumpled = union(garment.shape, _rumpled_outline(garment.shape, chance))
    step = 28 + w * 0.08
    creases = [_crease(x + (column + chance.uniform(0.2, 0.8)) * step, y + (row + chance.uniform(0.2, 0.8)) * step,
                       chance.uniform(0.9, 1.35) * step, chance.uniform(0, 360), chance)
               for row in range(math.ceil(h / step)) for column in range(math.ceil(w / step))]
    return solid(rumpled, garment.colour, [wobbled(13, 34, garment.details), fill(rumpled, INK, 0.06), creases],
                 outline=OUTLINE + 0.5, shade=6)


def balled(garment, seed):
    """A bundle round (0, 0), within 75 of it."""
    chance = random.Random(seed)
    cx, cy = garment.shape.centre
    ink = edge(garment.colour)

    def bundle(shape, angle, shift, folds):
        cloth = group(garment.details, about=(cx, cy), at=(shift[0] - cx, shift[1] - cy), rotate=angle, scale=0.8)
        return solid(shape, garment.colour, [wobbled(12, 40, cloth), fill(union(limb(fold, 4.5, 1.5) for fold in folds), ink, 0.75)], shade=8)

    ball = cloud(0, 0, 57, 54, bumps=7, seed=seed, bulge=0.27)
    yield bundle(polygon([(10, 0), (70, 36), (56, 50), (48, 68), (0, 30)], 6), 120, (60, 20), [])
    yield bundle(polygon([(-30, 0), (-66, -44), (-46, -48), (-36, -66), (0, -30)], 6), 40, (-20, -70), [])
    yield bundle(ball, chance.uniform(-35, -15), (0, -6), [[(-54, -22), (-30, -24), (-12, -40)], [(46, -36), (30, -22), (28, -4)]])
    yield bundle(blob((-62, 4), (-30, 14), (14, 22), (58, 4), (52, 36), (8, 62), (-42, 48)), 165, (10, 30),
                 [[(-44, 40), (-20, 34), (4, 40)], [(44, 34), (32, 36), (20, 46)]])
    yield shine(curve((-42, -30), (-32, -42), (-18, -49)), 6, 0.5)
