"""The park's prankster, who leans in from the right edge: taking aim, laughing, and hit by each of three things.

The middle of his picture's bottom edge is on the window's edge. The thing he throws is laid at LOAD, in his spoon.
"""

from kit import *
from pictures.child import BOY, Pose, child

from .throwables import CHOCOLATE, PAINT, cherry, sprinkles

SIZE = (520, 720)
LOAD = (0.2 * SIZE[0], 0.06 * SIZE[1])
SCALE, LEAN, SOLES = 0.94, -4, (0, 688)
FEET = (264, 712)


def cap():
    """Worn sideways."""
    dome = blob((-142, 132, 0), (-112, 58), (-6, 26), (104, 54), (140, 126, 0), (0, 108))
    yield solid(dome, PLUM, [stroke(curve((-6, 26), (52, 56), (70, 116)).both(-6), darker(PLUM), 4), fill(star(-4, 72, 24), SUN)],
                glint=curve((-112, 92), (-94, 64), (-66, 48)))
    yield solid(blob((30, 112, 0), (110, 92), (184, 100), (198, 126), (130, 136)), SUN, glint=True)


def spoon(grip, bowl):
    yield solid(limb([between(grip, bowl, -0.16), bowl], 20, 15) + ellipse(*bowl, 52, 27), WOOD, fill(ellipse(bowl[0], bowl[1] - 5, 39, 15), darker(WOOD, 0.3)))


def boy(arms, legs, extra=None, **looks):
    figure = child(BOY, 1, hair=1, hair_colour="#6B4432", top=3, bottom=2, socks=2, pose=Pose(arms=arms, legs=legs), **looks)
    return group(figure, cap(), extra, about=SOLES, at=(FEET[0], FEET[1] - SOLES[1]), scale=SCALE, rotate=LEAN)


def dollop(shape, colour, inside, drips):
    return solid(union(shape, [capsule(x, top, x, end, width) for x, top, end, width in drips]), colour, inside, glint=True)


@picture("nemicoF0_ParkPage.png", *SIZE, density=0.75)
def taking_aim():
    return spoon((58, 356), (LOAD[0] - 4, LOAD[1] + 40)), boy((112, 24), (6, 4), mood="cheeky", look=(-10, 2))


@picture("nemicoF1_ParkPage.png", *SIZE, density=0.75)
def laughing():
    yield stroke(arc(180, 270, 146, 190, 200, 240) + arc(180, 270, 172, 220, 205, 232), WHITE, 8, 0.85)
    yield spoon((84, 490), (66, 660))
    yield boy((58, 125), (16, 4), mood="laughing", eyes="laughing")


def ice_cream_hat():
    cone = polygon([(-46, 0), (46, 0), (0, -104)], [4, 4, 14])
    yield group(solid(cone, "#F2BE72", [stripes(cone, WOOD, 4, 22, angle) for angle in (50, -50)]), at=(-62, 70), rotate=-26)
    yield dollop(cloud(-38, 104, 76, 34, 9, 2), PINK, sprinkles([(-80, 100), (-50, 86), (-16, 104), (14, 96), (-52, 122)], 1.4),
                 [(-104, 110, 204, 24), (-2, 110, 186, 24), (-56, 110, 156, 22)])


def cake_face():
    yield dollop(splat(-58, 186, 82, 5, 8), CHOCOLATE, None, [(-92, 200, 290, 22), (-50, 200, 268, 20)])
    yield solid(cloud(-58, 184, 38, 32, 8, 3), CREAM, sprinkles([(-80, 176), (-54, 162), (-70, 204)], 1.3))
    yield cherry(0, 232, 20)


def paint_shower():
    yield dollop(cloud(0, 88, 122, 48, 11, 3, 0.7), PAINT, None,
                 [(-122, 100, 250, 28), (-78, 100, 160, 28), (-4, 100, 214, 26), (58, 100, 152, 28), (116, 100, 226, 28)])
    yield solid(splat(-14, 420, 46, 4), PAINT)


for number, mess, looks in ((2, ice_cream_hat, dict(mood="wow", look=(-4, -10))), (3, cake_face, dict(mood="wow", look=(-9, 4))),
                            (4, paint_shower, dict(mood="wow", eyes="closed"))):
    @picture(f"nemicoF{number}_ParkPage.png", *SIZE, density=0.75, args=[mess, looks])
    def hit(mess, looks):
        yield [solid(star(x, y, r), SUN, outline=3.5) for x, y, r in ((34, 190, 24), (400, 76, 22), (58, 92, 15))]
        yield boy((108, 108), (14, 12), mess(), **looks)
