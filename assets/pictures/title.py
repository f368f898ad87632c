"""The title picture, and the picture of nothing."""

from kit import *


@picture("empty.png", 64, 64, density=0.25)
def empty():
    return None


def meadow():
    yield gradient(rect(0, 0, 768, 800), tint(SKY, 0.35), tint(SKY, 0.75), CREAM)
    yield glow(660, 90, 190, tint(SUN, 0.5))
    yield fill(circle(660, 90, 58), tint(SUN, 0.3))
    for x, y, size, seed in (110, 100, 80, 3), (690, 480, 70, 5), (50, 520, 60, 8):
        yield fill(cloud(x, y, size, size * 0.3, 7, seed), WHITE, 0.9)
    yield fill(ellipse(120, 860, 420, 190), tint(LEAF, 0.6))
    yield fill(ellipse(700, 880, 420, 190), tint(LEAF, 0.48))
    yield fill(ellipse(384, 1030, 700, 250), tint(LEAF, 0.3))
    for x, y, colour in (60, 850, CREAM), (120, 960, PINK), (690, 870, PINK), (640, 980, CREAM), (730, 950, CREAM):
        yield stroke(curve((x, y), (x + 3, y + 18), (x, y + 36)), LEAF, 5)
        yield daisy(x, y, 19, colour)


@picture("title.png", 768, 1024, density=1.25)
def title():
    yield meadow()
    yield solid(splat(384, 900, 150, seed=4, arms=9).scale(1.3, 0.45), MUD, glint=True)
    for x, y, radius in (120, 640, 44), (190, 440, 26), (620, 620, 52), (560, 420, 22), (690, 730, 24):
        yield bubble(x, y, radius)
    yield lettering("Splotchly", 384, 280, 132)
