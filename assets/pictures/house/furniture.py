"""The main page's hotspots and laundry badges. Each hotspot is drawn round the point where the page puts it."""

from kit import *

from .outside import piece, tuft

SHEET = "mainPage_UntitledSheet.plist"
STEEL = "#CFDCEA"


def hotspot(name, width, height):
    return picture(f"btn_{name}_home.png", width, height, origin="centre", density=1.6, sheet=SHEET)


def detail(shape, colour, inside=None, **manner):
    return piece(shape, colour, inside, outline=2, **manner)


def little_shirt(x, y, colour, size=1, inside=None):
    """Hanging from (x, y)."""
    shape = polygon([(-6, 0), (0, 4), (6, 0), (14, 1), (24, 12), (17, 19), (13, 15), (13, 36), (-13, 36), (-13, 15), (-17, 19),
                     (-24, 12), (-14, 1)], 2.5)
    return group(detail(shape, colour, inside or fill(star(0, 19, 7), CREAM)), at=(x, y), scale=size)


def little_sock(x, y, colour, rotate=0):
    shape = limb([(0, 5), (0, 20), (8, 26)], 11)
    return group(detail(shape, colour, stripes((-8, 0, 16, 14), WHITE, 3)), at=(x, y), rotate=rotate)


def duck(x, y, size=1):
    body = blob((-15, -16, 0), (-6, -12), (8, -14), (15, -7), (8, 1), (-10, 0)) + circle(7, -20, 8.5)
    return group(detail(ellipse(17, -19, 5, 2.6), ORANGE, shade=0), detail(body, SUN), fill(circle(9, -22, 1.6), INK),
                 fill(leaf(4, -7, -8, -8, 6), ORANGE, 0.7), at=(x, y), scale=size)


@hotspot("wardrobe", 128, 196)
def wardrobe():
    yield shadow(0, 90, 62, 7)
    yield piece(rect(32, 76, 14, 15, 5).both(), darker(WOOD))
    yield piece(rect(-53, -70, 106, 152, 7), WOOD)
    yield piece(symmetric((0, -93), (26, -86), (55, -78), (58, -67, 0), (0, -67)), WOOD, fill(heart(0, -79, 8), CREAM), glint=curve((-44, -76), (-28, -81), (-16, -86)))
    inside = rect(0, -59, 46, 104, 4)
    yield detail(inside, darker(MUD, 0.05), [stroke(line((0, -48), (46, -48)), STEEL, 3), stroke(line((22, -48), (22, -40)), STEEL, 2),
                                             little_shirt(22, -41, CORAL, 0.85), stroke(line((0, 8), (46, 8)), WOOD, 4),
                                             [detail(rect(6, 34 - i * 9, 32, 9, 4), colour) for i, colour in enumerate((SKY, SUN, LEAF))]], shade=0)
    yield detail(rect(-46, -59, 44, 104, 5), SEA, [fill(rect(-39, -51, 30, 88, (15, 15, 4, 4)), tint(SEA, 0.3)), daisy(-24, -26, 9), daisy(-24, 16, 6)])
    yield detail(polygon([(44, -59), (60, -65), (60, 53), (44, 45)], 3), SEA)
    yield detail(rect(-46, 53, 92, 22, 5), tint(WOOD, 0.3))
    yield [detail(circle(x, y, 3.6), SUN, shade=0) for x, y in ((-8, -4), (-22, 64), (22, 64))]


@hotspot("letto", 190, 96)
def bed():
    yield shadow(0, 41, 92, 6)
    yield piece(rect(-88, -36, 13, 78, 5) + circle(-81.5, -36, 8.5), WOOD)
    yield piece(rect(75, -12, 13, 54, 5) + circle(81.5, -13, 8.5), WOOD)
    yield piece(rect(-75, 18, 150, 13, 3), WOOD)
    yield piece(rect(-74, -2, 148, 22, 8), WHITE)
    yield piece(rect(-73, -21, 44, 22, 11).rotate(12), CREAM, glint=True)
    quilt = blob((-34, -11, 0), (10, -15), (62, -11), (74, 4), (73, 27, 0), (-34, 27, 0))
    yield piece(quilt, PLUM, repeat(quilt, [fill(star(0, 0, 6), SUN), fill(circle(0, 0, 2.5), CREAM)], 22, 17))
    yield piece(rect(-38, -14, 17, 42, 7), tint(PLUM, 0.65))


@hotspot("poster", 82, 92)
def poster():
    yield stroke(line((-20, -30), (0, -42), (20, -30)), edge(WOOD), 2)
    yield detail(circle(0, -41, 2.5), CORAL, shade=0)
    yield piece(rect(-36, -31, 72, 73, 8), SUN, glint=line((-31, -8), (-31, -24)))
    faces = []
    for x, y, skin, hair in (-13, 8, SKINS[1], "#D9803A"), (14, 14, SKINS[2], "#3B2733"):
        faces += [fill(ellipse(x, y + 24, 14, 14), CORAL if x < 0 else LEAF), fill(circle(x - 11, y - 12, 6).both(x), hair) if x > 0 else None,
                  detail(circle(x, y, 13), skin, fill(cloud(x, y - 14, 13, 5, 7), hair), shade=0), fill(circle(x - 5, y + 1, 1.7).both(x), INK),
                  stroke(arc(x, y + 4, 4.5, 4, 20, 160), INK, 1.6)]
    yield detail(rect(-28, -23, 56, 57, 4), tint(SKY, 0.5), [fill(heart(14, -14, 6), CORAL), faces], shade=0)


@hotspot("mirror", 84, 88)
def mirror():
    yield piece(cloud(0, 0, 32, 34, 14), SUN)
    glass = ellipse(0, 0, 26, 28)
    yield detail(glass, tint(SKY, 0.6), [shine(line((-18, 4), (2, -18)), 7, 0.9), shine(line((-10, 14), (14, -12)), 3, 0.9)])


@hotspot("sink", 104, 96)
def sink():
    yield shadow(0, 41, 36, 6)
    yield piece(symmetric((0, -2), (15, -2, 0), (12, 24), (22, 41, 0), (0, 42)), SKY)
    yield detail(limb([(-6, -22), (-6, -37), (2, -42), (8, -35)], 6), STEEL, shade=0)
    yield [detail(circle(x, -26, 4.5), colour, shade=0) for x, colour in ((-20, CORAL), (18, SKY))]
    yield stroke(line((35, -32), (39, -43)), CORAL, 3) + stroke(line((37, -44), (35, -40)), WHITE, 3.5)
    yield detail(polygon([(28, -35), (41, -35), (39, -20), (30, -20)], 2), LEAF)
    yield piece(symmetric((0, -16), (42, -16, 0), (34, 4), (0, 14)), SKY, fill(drop(0, 4, 4.5), WHITE), glint=curve((-33, -7), (-28, 1), (-20, 5)))
    yield piece(rect(-47, -22, 94, 11, 5.5), WHITE)


@hotspot("bathtub", 184, 156)
def bathtub():
    yield shadow(0, 69, 80, 8)
    yield piece(blob((42, 52), (58, 50), (63, 69), (48, 69)).both(), SUN)
    yield [bubble(x, y, r) for x, y, r in ((-62, -40, 9), (-44, -58, 6), (-72, -62, 4.5))]
    yield detail(cloud(-34, -6, 38, 13, 9, 3) + cloud(34, -4, 34, 10, 8, 5), WHITE, ink=SKY, shade=0)
    yield duck(-8, -8, 1.15)
    yield piece(symmetric((0, 2), (80, 2, 0), (74, 36), (50, 58), (0, 61)), CORAL, [daisy(x, y, 8) for x, y in ((-30, 33), (0, 37), (30, 33))],
                glint=curve((-68, 18), (-64, 33), (-54, 45)))
    yield piece(rect(-87, -5, 174, 14, 7), WHITE)
    yield detail(cloud(-54, 3, 13, 7, 6, 2), WHITE, ink=SKY, shade=0)


@hotspot("showercurtain", 128, 166)
def shower_curtain():
    yield [fill(drop(x, y, 2.6), SKY) for x, y in ((-32, -28), (-20, -25), (-8, -29), (-37, -14), (-14, -11), (-3, -15))]
    yield detail(rect(-23, -74, 6, 24), STEEL, shade=0)
    yield detail(path("M-37 -39a17 14 0 0 1 34 0Z"), STEEL)
    yield detail(rect(-60, -78, 121, 6, 3), STEEL, shade=0)
    cloth = blob((8, -68, 0), (58, -68, 0), (58, 10), (60, 74, 0), (48, 77), (34, 73, 0), (42, 14, 0), (22, -22))
    yield piece(cloth, SUN, [dots(cloth, CREAM, 4, 17), stroke(curve((26, -68), (35, -24), (47, 10), (43, 74)) + curve((43, -68), (48, -24), (53, 10), (53, 74)), ORANGE, 1.8, 0.7)])
    yield detail(rect(39, 8, 22, 8, 4), SEA)
    yield [stroke(ellipse(x, -73, 3, 6), edge(SUN), 2) for x in (14, 27, 40, 53)]


@hotspot("washing", 104, 124)
def washing_machine():
    yield shadow(0, 56, 51, 6)
    yield detail(rect(24, 48, 14, 9, 3).both(), darker(STEEL, 0.5))
    yield piece(rect(-45, -57, 90, 108, 12), WHITE, fill(rect(-45, -57, 90, 25), SEA))
    yield detail(rect(-36, -50, 25, 11, 3), CREAM, shade=0)
    yield [detail(circle(x, -44.5, r), colour, shade=0) for x, r, colour in ((2, 3, SUN), (13, 3, PINK), (30, 6.5, CORAL))]
    yield piece(circle(0, 9, 32), SEA)
    yield detail(circle(0, 9, 23), tint(SKY, 0.6), [fill(wave(-26, 26, 8, 6, 2, 36), SKY), little_sock(-8, 0, CORAL, -50),
                                                    fill(circle(-12, 20, 3) + circle(10, -4, 3.5) + circle(2, 25, 2), WHITE)], glint=True)


@hotspot("ironing", 210, 148)
def ironing_board():
    """The picture's width also says how far to the right the mother stands."""
    yield shadow(-4, 66, 58, 6)
    yield [detail(capsule(x0, -2, x1, 64, 7), STEEL, shade=0) for x0, x1 in ((-36, 34), (30, -42))]
    yield [detail(rect(x - 7, 61, 14, 8, 4), CORAL) for x in (35, -43)]
    yield detail(circle(-3, 29, 3.5), SUN, shade=0)
    board = blob((-80, -6), (-50, -16), (58, -17), (66, -7), (58, 3), (-50, 3))
    yield piece(board, SKY, dots(board, WHITE, 2.5, 14))
    yield detail(polygon([(-52, -18), (-16, -18), (-14, 22), (-50, 22)], 4), SUN, stripes((-54, 8, 42, 12), CORAL, 3))
    yield [fill(cloud(x, y, r, r * 0.6, 6, 2), WHITE) + stroke(cloud(x, y, r, r * 0.6, 6, 2), tint(SKY, 0.3), 1.5) for x, y, r in ((-14, -42, 7), (-27, -54, 5))]
    yield piece(limb([(16, -38), (24, -53), (44, -53), (49, -38)], 7), CORAL, shade=0)
    yield piece(blob((-4, -22, 0), (12, -38), (50, -40), (54, -22, 0)), CORAL, fill(circle(32, -31, 4.5), CREAM), glint=curve((7, -28), (13, -33), (20, -35)))
    yield detail(rect(-6, -23, 61, 5, 2.5), STEEL, shade=0)


@hotspot("dry", 140, 158)
def drying_rack():
    yield shadow(0, 72, 68, 6)
    yield [detail(capsule(side * 52, -66, side * 60, 70, 7) + circle(side * 52, -69, 6), WOOD) for side in (-1, 1)]
    yield [detail(rect(-w, y, 2 * w, 5, 2), tint(WOOD, 0.25), shade=0) for w, y in ((52, -61), (56, 2), (58, 56))]
    yield little_shirt(-19, -58, LEAF, 1.15)
    yield little_sock(20, -59, CORAL) + little_sock(37, -59, CORAL)
    yield detail(polygon([(-42, 4), (-8, 4), (-4, 38), (-21, 38), (-25, 22), (-29, 38), (-46, 38)], 3), SKY, fill(rect(-46, 4, 42, 6), tint(SKY, 0.5)))
    skirt = blob((13, 4, 0), (37, 4, 0), (48, 36, 0), (25, 41), (2, 36, 0))
    yield detail(skirt, PINK, dots(skirt, CREAM, 2.3, 11))
    yield [solid(rect(x - 2, y - 6, 4, 11, 2), SUN, outline=1.4, shade=0) for x, y in
           ((-32, -59), (-6, -59), (20, -59), (37, -59), (-38, 4), (-12, 4), (17, 4), (33, 4))]


def basket(colour, load):
    """In a picture of 124x116, shown at half its size."""
    yield shadow(62, 108, 52, 7)
    yield load
    tub = polygon([(14, 60), (110, 60), (100, 107), (24, 107)], 9)
    yield solid(tub, colour, [fill(rect(x, 76, 8, 21, 4), edge(colour), 0.45) for x in range(30, 92, 14)], outline=5)
    yield solid(rect(8, 54, 108, 15, 7.5), tint(colour, 0.3), outline=5)


def heap(colours, marks):
    for (x, y, seed), colour in zip(((62, 34, 2), (38, 50, 3), (86, 50, 5)), colours):
        yield solid(cloud(x, y, 21, 15, 6, seed, 0.3), colour, marks(x, y, seed))


def badge(name, margin=0):
    return picture(f"cesta{name}_MainPage.png", 124 + margin, 116, origin=(-margin, 0), density=1)


@badge("Washpage")
def dirty_washing():
    yield [stroke(curve((x, 30), (x - 4, 22), (x + 3, 14), (x - 1, 5)), mix(LEAF, MUD, 0.4), 4) for x in (24, 102)]
    yield basket(WOOD, heap((SUN, SKY, PINK), lambda x, y, seed: fill(splat(x, y - 4, 12, seed), MUD)))


@badge("Drypage")
def wet_washing():
    yield [solid(drop(x, y, 7), SKY, outline=3) for x, y in ((18, 26), (106, 24))]
    yield basket(SEA, heap((CORAL, SUN, PLUM), lambda x, y, seed: shine(arc(x, y, 13, 9, 200, 270), 4)))


@badge("IronPage", margin=44)
def creased_washing():
    """The page hangs this one on the far corner of the ironing board's picture, so it keeps to the right."""
    def creases(x, y, seed):
        return stroke(line((x - 12, y - 2), (x - 4, y - 9), (x + 2, y - 1), (x + 11, y - 8)), INK, 3, 0.35)
    return basket(PLUM, heap((LEAF, ORANGE, SKY), creases))


def park_view():
    yield fill(rect(0, 0, 160, 130), tint(SKY, 0.45))
    yield fill(circle(34, 36, 11), SUN)
    yield fill(ellipse(80, 118, 100, 34), LEAF)
    yield detail(rect(106, 56, 9, 38, 3), MUD)
    yield detail(cloud(110, 48, 17, 16, 7), mix(LEAF, SEA, 0.3))
    yield stroke(line((34, 96), (44, 50), (84, 50), (94, 96)), CORAL, 5)
    yield stroke(line((57, 52), (55, 80)) + line((72, 52), (72, 80)), INK, 2)
    yield detail(rect(50, 79, 27, 5, 2.5), SUN, shade=0)


def mud_view():
    yield fill(rect(0, 0, 160, 130), tint(SUN, 0.45))
    yield piece(splat(80, 64, 40, 4, 8, 4), MUD, glint=arc(80, 64, 24, 24, 205, 240))
    yield [[fill(ellipse(x, 59, 7, 8), WHITE), fill(circle(x + 1.5, 60, 3.8), INK)] for x in (71, 90)]
    yield fill(path("M70 72h22a11 10 0 0 1 -22 0Z"), CREAM)


def sign(view, colour, lit):
    """The lit picture is laid over the unlit one. The board fills the upper part, where the tutorial's hand points."""
    board = rect(12, 12, 136, 108, 22)
    bulbs = [(x, y) for x in (36, 65, 95, 124) for y in (19, 113)] + [(x, y) for x in (19, 141) for y in (50, 82)]
    if lit:
        return [[glow(x, y, 13, "#FFF3A0"), fill(circle(x, y, 5), WHITE)] for x, y in bulbs]
    return [shadow(80, 182, 34, 6), solid(rect(71, 110, 18, 72, 4), WOOD), tuft(66, 186, 1.5), tuft(96, 186, 1.3),
            solid(board, colour), detail(rect(27, 27, 106, 78, 12), CREAM, view(), shade=0),
            [fill(circle(x, y, 4), tint(SUN, 0.15)) for x, y in bulbs]]


for name, view, colour in ("sign", park_view, CORAL), ("sign2", mud_view, PLUM):
    for state in "on", "off":
        picture(f"btn_{name}_{state}_home.png", 160, 190, sheet=SHEET, args=[view, colour, state == "on"])(sign)
