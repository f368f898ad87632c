"""The title picture, and the picture of nothing."""

from kit import *
from pictures.child import BOY, GIRL, Pose, child

PUDDLE = mix(MUD, WOOD, 0.3)


@picture("empty.png", 64, 64, density=0.25)
def empty():
    return None


def _meadow():
    yield gradient(rect(0, 0, 768, 800), tint(SKY, 0.35), tint(SKY, 0.75), CREAM)
    yield glow(680, 60, 170, CREAM)
    yield fill(circle(680, 60, 62), tint(SUN, 0.3))
    for x, y, size, seed in (110, 76, 76, 3), (720, 380, 64, 5), (30, 400, 56, 8):
        yield fill(cloud(x, y, size, size * 0.3, 7, seed), WHITE, 0.9)
    for i, colour in enumerate((CORAL, ORANGE, SUN, LEAF, SKY, PLUM)):
        yield stroke(circle(384, 760, 400 - 24 * i), tint(colour, 0.6), 25)
    yield fill(ellipse(120, 860, 420, 190), tint(LEAF, 0.6))
    yield fill(ellipse(700, 880, 420, 190), tint(LEAF, 0.48))
    yield fill(ellipse(384, 1030, 700, 250), tint(LEAF, 0.3))
    for x, y, colour in (40, 850, CREAM), (70, 965, PINK), (728, 850, PINK), (670, 985, CREAM), (736, 945, CREAM):
        yield stroke(curve((x, y), (x + 3, y + 18), (x, y + 36)), LEAF, 5)
        yield daisy(x, y, 19, colour)


def _puddle():
    shape = blob((120, 905), (200, 868), (370, 862), (540, 866), (650, 900), (590, 942), (470, 950), (380, 974), (260, 952), (160, 944))
    ripples = [stroke(ellipse(x, 908, rx, rx * 0.2), tint(PUDDLE, 0.25), 4) for x, rx in ((230, 84), (536, 60), (536, 96))]
    return solid(shape, PUDDLE, ripples, glint=curve((330, 946), (370, 954), (410, 950)))


def _splotches(*spots):
    return [fill(splat(x, y, radius, seed=i + 2), PUDDLE) for i, (x, y, radius) in enumerate(spots)]


@picture("title.png", 768, 1024, density=1.25)
def title():
    yield _meadow()
    yield _puddle()
    boy = child(BOY, 1, top=1, bottom=1, socks=2, pose=Pose(arms=(108, 40), legs=(14, 0)), tilt=-7, mood="happy", look=(5, 0))
    yield group(boy, _splotches((-92, 272, 19), (52, 478, 26), (-52, 566, 19)), at=(222, 392), scale=0.76)
    girl = child(GIRL, 2, top=2, bottom=3, socks=3, pose=Pose(arms=(104, 112), legs=(10, 34)), tilt=8, mood="laughing", eyes="laughing")
    yield group(girl, _splotches((-48, 484, 22), (50, 560, 18)), at=(552, 350), scale=0.76, rotate=3)
    for x, y, radius, angle in (392, 836, 13, -20), (372, 790, 8, -30), (684, 880, 11, 50), (116, 848, 10, -40):
        yield solid(drop(x, y, radius).rotate(180 + angle), PUDDLE, outline=3, glint=True)
    for x, y, radius in (62, 730, 36), (384, 372, 28), (424, 326, 15), (706, 722, 32), (96, 344, 22):
        yield bubble(x, y, radius)
    yield lettering("Splotchly", 384, 240, 132)
