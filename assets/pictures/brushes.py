"""The paint layer's three brushes: white, because the brush tints them."""

import math
import random

from kit import *


@picture("Brush_1.png", 64, 64, density=1)
def round_brush():
    yield fill(circle(32, 32, 30), WHITE)


@picture("Brush_2.png", 64, 64, density=1)
def crayon():
    chance = random.Random(2)
    for _ in range(90):
        angle, distance = chance.uniform(0, math.tau), 27 * math.sqrt(chance.random())
        yield fill(circle(32 + distance * math.cos(angle), 32 + distance * math.sin(angle), chance.uniform(1, 3)), WHITE)


@picture("Brush_3.png", 64, 64, density=1)
def soft_brush():
    yield glow(32, 32, 31, WHITE)
