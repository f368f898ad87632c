"""The rack, its lines and the pegs. A garment is 1.75 times as wide as its peg picture, which holds a pair."""

from kit import *
from pictures.house.outside import tuft

WIDTH, HEIGHT = 768, 680
POST_X, FOOT = 50, 545
# A line runs this far below the middle of its picture, which is where the garments' top edges come.
LINE_DROP = 12
LINE_HEIGHTS = [HEIGHT * (1 - share) + LINE_DROP for share in (0.925, 0.62)]
ROPE = "#FFF1D6"


def post(x):
    yield shadow(x, FOOT, 44)
    yield solid(limb([(x, 36), (x, FOOT - 12)], 26, 32), SEA, stripes((x - 30, 0, 60, HEIGHT), tint(SEA, 0.55), 13, 44, angle=-24),
                glint=line((x - 6, 92), (x - 6, 150)), shade=6)
    yield solid(circle(x, 26, 19), SUN, glint=True)
    yield tuft(x - 22, FOOT + 6, 1.5), tuft(x + 20, FOOT + 8, 1.3)


def peg_bag(x, y):
    bag = blob((-30, 0, 0), (30, 0, 0), (38, 44), (24, 70), (-24, 70), (-38, 44))
    spare = [group(solid(rect(-5, -24, 10, 36, 4), colour, outline=2.5), at=(dx, 0), rotate=dx)
             for dx, colour in ((-16, SUN), (0, SKY), (16, LEAF))]
    return group(stroke(line((-28, 4), (0, -46), (28, 4)), edge(PINK), 3.5), spare,
                 solid(bag, PINK, [dots(bag, CREAM, 3.5, 19), fill(rect(-40, 0, 80, 13), CREAM)], outline=4), at=(x, y))


@picture("stendinoBase_DryPage.png", WIDTH, HEIGHT, density=1.3)
def rack():
    yield post(POST_X), post(WIDTH - POST_X)
    yield peg_bag(POST_X + 2, LINE_HEIGHTS[1] + 58)


@picture("stendinoFilo_DryPage.png", WIDTH, 44, origin="centre")
def rope():
    reach = WIDTH / 2 - POST_X
    cord = capsule(-reach, LINE_DROP, reach, LINE_DROP, 6)
    yield solid(cord, ROPE, stripes(cord.box, CORAL, 5, 15, angle=55), outline=2.5, ink=edge(WOOD), shade=0)
    for x in -reach, reach:
        yield [solid(capsule(x - 16, y + 1, x + 16, y - 1, 6), ROPE, outline=2.5, ink=edge(WOOD), shade=0) for y in (LINE_DROP - 6, LINE_DROP + 2)]


def peg(colour):
    body = symmetric((0, -17, 0), (3, -29), (10, -29), (9, -4), (8, 8), (10, 24), (6, 39), (0, 39))
    yield solid(body, colour, stroke(line((0, -16), (0, 40)), edge(colour), 2, 0.7), outline=3.5, glint=line((-6, -24), (-5.5, -10)), shade=3)
    yield solid(rect(-10, -2, 20, 7, 3.5), "#E8ECF4", outline=2.2, shade=2)


def pair_of_pegs(colour):
    return [group(peg(colour), at=(x, 4), rotate=x / 9) for x in (-33, 33)]


for place, colour in ("AD", SUN), ("AS", CORAL), ("BD", PLUM), ("BS", ORANGE):
    picture(f"molletta{place}_DryPage.png", 130, 100, origin="centre", args=[colour])(pair_of_pegs)
