"""Wall, floor, curtain, cupboard and mat, at the size they have on a 768x1024 screen."""

from kit import *

from . import SHEET

WIDTH, HEIGHT = 1280, 1024
TILES_TOP, FLOOR = 430, 778
PAPER = "#FFEFD6"


def fish(x, y, size, colour, mirror=False, tilt=0):
    body = blob((-50, 0), (-18, -31), (30, -12), (30, 12), (-18, 31))
    tail = blob((24, 0, 0), (58, -27), (54, 0), (58, 27))
    return group(fill(tail + leaf(-14, -22, 14, -42, 18), darker(colour, 0.1)), fill(body, colour),
                 clip(body, [stroke(arc(dx, 0, 14, 34, -70, 70), WHITE, 7, 0.55) for dx in (-18, 2)]),
                 fill(circle(-31, -6, 4.5), mix(colour, INK, 0.7)), stroke(arc(-38, 5, 8, 7, 20, 110), mix(colour, INK, 0.5), 2.5),
                 at=(x, y), scale=size / 100, mirror=mirror, rotate=tilt)


def porthole(x, y, radius):
    glass = circle(x, y, radius - 15)
    yield fill(circle(x + 5, y + 7, radius), "#F3D5A8"), fill(circle(x, y, radius), "#FFFCF4")
    yield gradient(glass, "#B5E1FA", "#DDF3FD")
    yield clip(glass, fill(circle(x + radius * 0.33, y - radius * 0.32, radius * 0.21), tint(SUN, 0.3)),
               fill(cloud(x - radius * 0.3, y + radius * 0.12, radius * 0.3, radius * 0.12, 6, seed=2), WHITE),
               fill(ellipse(x + radius * 0.3, y + radius, radius * 1.1, radius * 0.55), tint(LEAF, 0.5)))
    yield stroke(line((x - radius + 10, y), (x + radius - 10, y)) + line((x, y - radius + 10), (x, y + radius - 10)), "#FFFCF4", 8)


def whale_picture(x, y):
    canvas = rect(x - 52, y - 42, 104, 84, 6)
    yield stroke(line((x - 30, y - 52), (x, y - 76), (x + 30, y - 52)), "#E6C08F", 3)
    yield fill(rect(x - 60, y - 48, 128, 108, 14), "#F3D5A8"), fill(rect(x - 64, y - 54, 128, 108, 14), tint(CORAL, 0.55))
    whale = blob((-38, 8), (-20, -14), (10, -8), (26, 6), (32, -12, 0), (24, -22, 0), (36, -19, 0), (46, -24, 0), (40, 8), (10, 28), (-26, 26))
    yield fill(canvas, "#FFFCF4"), clip(canvas, group(
        fill(whale, tint(PLUM, 0.4)), fill(circle(-22, 3, 2.8), mix(PLUM, INK, 0.6)),
        stroke(curve((-14, -18), (-16, -28), (-24, -31)) + curve((-13, -18), (-10, -29), (-2, -31)), tint(SKY, 0.3), 3.5),
        fill(wave(-60, 60, 21, 6, 4, bottom=50), tint(SKY, 0.5)), at=(x, y)))


def hanging_towel(x, y, colour):
    cloth = blob((x, y, 0), (x + 26, y + 50), (x + 38, y + 165, 0), (x, y + 178), (x - 38, y + 160, 0), (x - 25, y + 50))
    yield fill(cloth.move(5, 6), "#B4DDD9", 0.7), fill(cloth, colour)
    yield clip(cloth, [stroke(curve((x - 40, y + dy), (x, y + dy + 15), (x + 40, y + dy + 5)), WHITE, 7, 0.7) for dy in (122, 139)])
    yield stroke(curve((x + 2, y + 24), (x + 10, y + 70), (x + 12, y + 108)), darker(colour, 0.1), 3)
    yield fill(circle(x, y, 9), "#EBC394")


def fern(x, y):
    yield shadow(x, y, 56, opacity=0.07)
    for angle, reach in ((-140, 130), (-40, 130), (-116, 170), (-64, 165), (-90, 195)):
        tip = polar(x, y - 70, reach, angle)
        yield fill(leaf(x, y - 60, *tip, 46), tint(LEAF, 0.35 + abs(angle + 90) / 250))
        yield stroke(line((x, y - 60), between((x, y - 60), tip, 0.8)), WHITE, 3, 0.4)
    pot = polygon([(x - 48, y - 76), (x + 48, y - 76), (x + 36, y), (x - 36, y)], 14)
    yield fill(pot, tint(PLUM, 0.55)), dots(pot, tint(PLUM, 0.8), 5, 28), fill(rect(x - 54, y - 88, 108, 22, 11), tint(PLUM, 0.45))


@picture("sfondo_BathroomPage.jpg", WIDTH, HEIGHT, density=0.9)
def bathroom():
    yield fill(rect(0, 0, WIDTH, HEIGHT), PAPER), dots((0, 0, WIDTH, TILES_TOP), "#FBDDB8", 7, 86)
    yield tiles((0, TILES_TOP, WIDTH, FLOOR - TILES_TOP), "#CDEFEA", 88, 82, accent="#B5E5ED", seed=5)
    yield fill(rect(0, TILES_TOP - 26, WIDTH, 26), "#A6E0D8"), stroke(wave(0, WIDTH, TILES_TOP - 13, 8, 32), WHITE, 4, 0.7)
    yield floorboards((0, FLOOR, WIDTH, HEIGHT - FLOOR))
    yield fill(rect(0, FLOOR - 22, WIDTH, 22), "#FFFCF4"), fill(rect(0, FLOOR, WIDTH, 7), INK, 0.06)
    yield porthole(92, 286, 72), whale_picture(420, 300), porthole(1010, 150, 98)
    yield fish(44, 474, 56, tint(ORANGE, 0.5), mirror=True), fish(572, 720, 56, tint(PINK, 0.35)), fish(660, 556, 56, tint(SUN, 0.35))
    yield fish(690, 210, 78, tint(SKY, 0.5), mirror=True, tilt=-10), fish(790, 290, 58, tint(PINK, 0.45), mirror=True, tilt=-10)
    yield [stroke(circle(x, y, r), tint(SKY, 0.5), 3) for x, y, r in ((748, 172, 7), (764, 146, 10), (836, 258, 6), (848, 236, 8))]
    yield fill(rect(1072, 442, 176, 20, 10), "#F5D9B0"), hanging_towel(1116, 452, tint(SUN, 0.45)), hanging_towel(1204, 452, tint(PINK, 0.4))
    yield fern(1128, 890)


# The curtain hides the child while it changes; its top is sheer, so that the clothes can be seen flying.
CURTAIN_WIDTH = 600
FOLDS = range(14, CURTAIN_WIDTH + 1, 73)


@picture("separe_BathroomPage.png", CURTAIN_WIDTH, HEIGHT, sheet=SHEET, density=0.9)
def curtain():
    right, top, hem = CURTAIN_WIDTH + 40, 190, 918
    sheer = rect(14, 40, right, top)
    yield fill(sheer, WHITE, 0.35), stroke(sheer, tint(SKY, 0.2), 4)
    yield [stroke(line((x, 44), (x, top)), WHITE, 12, 0.4) for x in FOLDS[1:]]
    cloth = union(blob((14, top, 0), (right, top, 0), (right, hem, 0), (14, hem, 0), (8, 560)),
                  [ellipse(x + 36.5, hem, 36.5, 20) for x in FOLDS])
    shoal = [(130, 330, ORANGE), (400, 300, PINK), (270, 470, SUN), (520, 500, CORAL), (110, 610, PINK), (390, 660, ORANGE)]
    yield solid(cloth, SKY, [
        fill(wave(0, right, 790, 26, 4.5, bottom=HEIGHT), mix(SKY, SEA, 0.6)),
        [[fish(x, y, 118, colour, mirror=i % 2, tilt=8 - 16 * (i % 2)), bubble(x + (78 if i % 2 else -74), y - 52, 13, WHITE)]
         for i, (x, y, colour) in enumerate(shoal)],
        [fill(star(x, 862, 30).rotate(x), colour) for x, colour in ((90, SUN), (300, PINK), (500, SUN))],
        [fill(leaf(x, top - 300, x, hem + 400, 20), SHADE, 0.08) for x in FOLDS[1:]]])
    for y in (34, top - 8):
        yield solid(rect(10, y, right, 22, 10), CREAM, outline=3.5)
    yield [stroke(ellipse(x + 20, 26, 9, 17), colour, width) for x in FOLDS for colour, width in ((edge(SUN), 9), (SUN, 4.5))]


@picture("separe_barra_BathroomPage.png", CURTAIN_WIDTH, 36, sheet=SHEET, density=1)
def rail():
    yield solid(capsule(16, 16, CURTAIN_WIDTH + 20, 16, 9) + circle(16, 16, 11), CREAM, outline=3.5)


def garland(y):
    cord = curve((48, y - 14), (184, y + 14), (320, y - 14))
    yield stroke(cord, "#E9C79B", 3)
    for i, (x, top) in enumerate(cord.points(3)[1:-1]):
        charm = heart(x, top + 16, 13) if i % 2 else star(x, top + 15, 15)
        yield fill(charm, "#E9C79B")


@picture("armadioFull_BathroomPage.png", 346, 768, sheet=SHEET, density=1.25)
def cupboard():
    """Things stand 177, 428 to 453 and 650 points from the top."""
    back, board = "#C48A55", "#F0CFA6"
    yield fill(rect(26, 0, 314, 690, 26), INK, 0.08)
    for x, colour, length in ((98, PINK, 84), (196, SUN, 72)):
        cloth = rect(x - 38, 670, 76, length, (0, 0, 12, 12))
        yield solid(cloth, tint(colour, 0.25), stripes((x - 40, 640 + length, 80, 22), WHITE, 5, opacity=0.8), outline=3.5)
    yield solid(rect(32, 8, 304, 668, 26), WOOD)
    inside = rect(48, 24, 272, 640, 14)
    yield fill(inside, back), stripes(inside, darker(back, 0.1), 3, 46, angle=90)
    yield garland(232)
    for far, near in ((164, 184), (418, 460), (636, 660)):
        yield fill(polygon([(58, far), (310, far), (330, near), (38, near)]), "#E2B27F")
        yield clip(inside, fill(rect(40, near + 16, 300, 18), INK, 0.13))
        yield solid(rect(24, near, 316, 17, 8), board, glint=line((40, near + 5), (96, near + 5)))
    yield clip(inside, fill(rect(40, 20, 300, 18), INK, 0.13))


@picture("tappeto_BathroomPage.png", 334, 230, sheet=SHEET)
def mat():
    rug = blob((167, 24), (284, 36), (314, 120), (298, 196), (167, 208), (36, 196), (20, 120), (50, 36))
    yield solid(scallop(rug.points(3)[:-1], 0.36), CREAM, outline=4, ink=edge(PINK))
    yield solid(rug.scale(0.95, 0.93), PINK, outline=0, shade=6), stroke(rug.scale(0.85, 0.78), CREAM, 5, dash=(12, 12))
    for x, mirror in ((186, True), (246, False)):
        sole = blob((-2, -20), (17, -14), (14, 12), (6, 36), (-11, 30), (-7, 8), (-16, -8))
        toes = union(circle(*toe) for toe in ((-11, -31, 7.5), (3, -33, 5.5), (14, -29, 4.6), (22, -21, 4)))
        yield group(fill(sole + toes, CREAM), at=(x, 128), mirror=mirror, rotate=-8 if mirror else 8)
