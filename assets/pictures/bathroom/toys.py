"""Bottles, flowers, toys and the sponge. A bottle has the colour of what it pours."""

from kit import *

from . import SHEET


def rose(x, y, radius):
    swirl = curve(*[polar(x, y, radius * (0.06 + 0.062 * i), i * 72) for i in range(10)])
    return svg(solid(flower(x, y, radius, 6), "#FF6F91", outline=radius * 0.11), fill(circle(x, y, radius * 0.62), "#FF9DB4"),
               stroke(swirl, "#D6486F", radius * 0.1))


def marguerite(x, y, radius):
    petals = union(ellipse(x, y - radius * 0.58, radius * 0.27, radius * 0.42).rotate(a, (x, y)) for a in range(0, 360, 45))
    return svg(solid(petals, WHITE, outline=radius * 0.1, shade=radius * 0.08), solid(circle(x, y, radius * 0.34), SUN, outline=radius * 0.08))


def violet(x, y, radius):
    return svg(solid(flower(x, y, radius), PLUM, fill(flower(x, y, radius * 0.58), tint(PLUM, 0.55)), outline=radius * 0.11),
               fill(circle(x, y, radius * 0.24), SUN))


def floating(blossom):
    return blossom(32, 32, 28)


def flower_jar(blossom, colour, shape):
    """A jar with one of its flowers for a stopper."""
    yield solid(rect(22, 32, 24, 22, 5), CREAM, outline=3.5)
    yield solid(shape, colour, outline=4, glint=curve((13, 84), (14, 72), (20, 62)))
    yield solid(circle(35, 91, 18), CREAM, outline=0, shade=0), blossom(35, 91, 13)
    yield solid(leaf(34, 32, 61, 24, 12) + leaf(34, 32, 7, 24, 12), LEAF, outline=2.5, shade=0), blossom(34, 21, 18)


JARS = [
    ("rosa", rose, PINK, symmetric((34, 48), (52, 54), (63, 84), (54, 118), (34, 121), x=34)),
    ("flower", marguerite, SKY, rect(6, 50, 56, 71, (20, 20, 12, 12))),
    ("flower2", violet, CORAL, symmetric((34, 46), (47, 52), (60, 82), (61, 115), (34, 121), x=34)),
]
for number, (name, blossom, colour, shape) in enumerate(JARS, 1):
    picture(f"{name}_BathroomPage.png", 64, 64, args=[blossom])(floating)
    picture(f"shampo{number}_BathroomPage.png", 68, 126, args=[blossom, colour, shape], density=2)(flower_jar)


def bath_bottle(colour, is_open):
    yield solid(rect(25, 22, 18, 24, 4), tint(colour, 0.5), outline=3.5)
    if is_open:
        yield fill(ellipse(34, 24, 7, 3), edge(colour)), [bubble(*where, colour) for where in ((28, 11, 7), (45, 8, 5))]
    else:
        yield solid(rect(20, 6, 28, 25, (9, 9, 4, 4)), CREAM, [stroke(line((x, 14), (x, 26)), darker(CREAM), 2) for x in (28, 34, 40)], outline=3.5)
    body = symmetric((34, 39), (52, 44), (62, 76), (60, 124), (34, 133), x=34)
    yield solid(body, colour, outline=4, glint=curve((13, 80), (14, 64), (20, 52)))
    yield fill(ellipse(35, 94, 19, 25), CREAM), solid(drop(35, 100, 11.5), colour, outline=2, shade=2)
    yield fill(circle(31, 98, 1.7) + circle(39, 98, 1.7), INK), stroke(arc(35, 102, 3.5, 3, 20, 160), INK, 1.5)


for number, colour in ((4, "#4FD6A0"), (5, "#FFBE3D"), (6, "#C283F2")):
    for suffix in ("", "Open"):
        picture(f"shampo{number}{suffix}_BathroomPage.png", 68, 138, args=[colour, bool(suffix)], density=2)(bath_bottle)


@picture("anatra_BathroomPage.png", 100, 88, sheet=SHEET, file=True, density=2)
def duck():
    yield solid(blob((30, 24), (16, 27), (5, 27), (10, 38), (30, 40)), ORANGE, outline=3.5)
    body = blob((18, 58), (34, 44), (62, 48), (80, 46), (94, 36, 0), (93, 62), (74, 82), (34, 82))
    yield solid(body + circle(43, 28, 22), SUN, outline=4, glint=arc(43, 28, 16, 16, 235, 290))
    yield solid(blob((48, 60), (62, 57), (78, 55, 0), (70, 70), (54, 71)), "#FFB93F", outline=2.5)
    yield fill(ellipse(35, 25, 3.8, 4.8), INK), fill(circle(34, 23, 1.5), WHITE), fill(ellipse(43, 36, 6, 4), CORAL, 0.45)


@picture("palla_BathroomPage.png", 68, 68, origin="centre", sheet=SHEET, file=True, density=2)
def ball():
    gores = [fill(ellipse(0, 0, rx, 31), colour) for rx, colour in ((21, CREAM), (8, SKY))]
    yield solid(circle(0, 0, 29.5), CORAL, group(gores, fill(ellipse(0, -27, 9, 6), SUN), rotate=25), outline=4, glint=True)


@picture("spugna_BathroomPage.png", 120, 84, sheet=SHEET, file=True, density=2)
def sponge():
    shape = blob((16, 22), (40, 13), (62, 16), (88, 11), (110, 22), (112, 48), (106, 72), (82, 77), (60, 74), (34, 78), (12, 68), (8, 44))
    pores = [(30, 52, 7), (52, 34, 5), (72, 56, 8), (92, 36, 6), (50, 62, 3.5), (73, 29, 3), (96, 58, 3.5)]
    yield solid(shape, ORANGE, [fill(ellipse(x, y, r, r * 0.8), darker(ORANGE, 0.28)) for x, y, r in pores], outline=4,
                glint=curve((18, 40), (22, 28), (36, 22)))
    yield bubble(104, 14, 10), bubble(88, 9, 6)
