"""The park: its landscape, the swing, the ball, the child's shadow and the cloth under the things to throw."""

from kit import *
from pictures.house.outside import HORIZON, LAWN, bird, bush, fence, puff, tulip

from .landscape import *

BARK = tint(WOOD, 0.08)


def rainbow(x, y, radius):
    colours = CORAL, ORANGE, SUN, LEAF, SKY, PLUM
    return group([stroke(arc(x, y, radius - 13 * i, radius - 13 * i, 170, 370), tint(colour, 0.4), 13.5)
                  for i, colour in enumerate(colours)], opacity=0.8)


def windmill(x, y):
    sails = union(polygon([(-2, -6), (2, -6), (2, -42), (-13, -42), (-13, -14)], 2).rotate(25 + 90 * i, (0, 0)) for i in range(4))
    return group(solid(polygon([(-19, 4), (-12, -52), (12, -52), (19, 4)], 3), CREAM, outline=0, shade=5),
                 fill(rect(-5, -14, 10, 17, (5, 5, 0, 0)), tint(WOOD, 0.2)),
                 fill(blob((-16, -50, 0), (0, -70), (16, -50, 0)), tint(CORAL, 0.3)),
                 group(solid(sails, WHITE, outline=1.2, ink=tint(WOOD, 0.3), shade=0), fill(circle(0, 0, 4), WOOD), at=(0, -52)), at=(x, y))


def sheep(x, y, mirror=False):
    face = tint(INK, 0.35)
    return group(fill(capsule(7, -6, 7, 0, 3.5).both(), face), solid(cloud(0, -14, 13, 7, 8), WHITE, outline=0, shade=2.5),
                 fill(ellipse(16, -17, 5, 6.5).rotate(-25) + ellipse(10, -20, 4, 2), face), fill(circle(17, -18, 1.2), WHITE),
                 at=(x, y), mirror=mirror)


@picture("colline_zoom.png", 800, 1024, density=0.9)
def hills():
    """Nothing but the house's own hill lies to the right of x = 505, where the camera ends up."""
    yield rainbow(225, 400, 235)
    yield puff(20, 318, 62, 1)
    yield windmill(104, 346)
    yield fill(hill([(-10, 362), (100, 340), (250, 378), (390, 350), (520, 410)], 700), FAR_HILL)
    yield [far_tree(x, y, 0.55, FAR_HILL, slim=True) for x, y in ((160, 356), (178, 362), (372, 356), (392, 355))]
    yield fill(hill([(-10, 424), (90, 402), (220, 420), (420, 470)], 700), NEAR_HILL)
    yield [far_tree(*tree) for tree in ((36, 424, 0.9), (70, 416, 0.7), (176, 424, 0.85))]
    lawn = by_the_house([(0, HORIZON + 4), (384, HORIZON + 3), (768, HORIZON)], (510, 434), 0.3067, 8)
    yield fill(hill([(-10, 520), (160, 480), (320, 410), (430, 384), *lawn, (810, 431)], 1024), LAWN)
    yield far_tree(470, 398, 1.1, LAWN), far_tree(432, 396, 0.85, LAWN, slim=True)
    lane = blob((600, 470), (628, 472), (636, 500), (616, 548), (600, 620), (660, 760), (640, 1024, 0), (380, 1024, 0), (490, 780),
                (496, 630), (552, 544), (596, 498))
    yield fill(lane, SAND)
    yield group(meadow((0, 940, 1600, 800), 150, 2, lambda x, y: x > 960 and y < 1000 or x < 500 and y < 1040 or
                       1160 - (y - 940) * 0.6 < x < 1330), scale=0.5)
    yield sheep(128, 462), sheep(196, 476, mirror=True)


def pond(x, y):
    water = blob((-112, 0), (-70, -32), (10, -36), (92, -24), (112, 8), (54, 34), (-50, 32))
    yield group(fill(water.scale(1.1, 1.22), SAND), fill(water, tint(SKY, 0.1)), clip(water, fill(water.move(0, 8), tint(SKY, 0.35))),
                stroke(wave(-78, -34, 6, 2, 2) + wave(-10, 30, 20, 2, 2), WHITE, 3, 0.8),
                fill(ellipse(-20, -10, 19, 8), LEAF), daisy(-20, -15, 9, tint(PINK, 0.2)),
                [[stroke(line((rx, -8), (rx + lean, -top)), FOLIAGE[0], 3), fill(capsule(rx + lean, -top, rx + lean * 1.2, -top - 16, 9), WOOD)]
                 for rx, lean, top in ((-104, -8, 48), (-96, 2, 60), (-88, 9, 42))], at=(x, y))


@picture("parco_zoom.png", *STRETCHED, density=0.8)
def ground():
    yield fence(96, 330, 664, 0.95)
    yield foliage(30, 636, 70, 34, FOLIAGE[1], 3, CREAM)
    yield foliage(346, 650, 40, 20, FOLIAGE[2], 2)
    yield foliage(726, 672, 70, 26, FOLIAGE[1], 5, tint(PINK, 0.3))
    lawn = hill([(-10, 662), (200, 652), (480, 668), (780, 690)], 1280)
    yield fill(lawn.move(0, -5), mix(LAWN, LEAF, 0.55)), gradient(lawn, MEADOW, LAWN, mix(LAWN, LEAF, 0.5))
    path_ = blob((528, 660, 0), (596, 660, 0), (552, 740), (528, 850), (590, 960), (610, 1050), (520, 1116), (384, 1130),
                 (236, 1112), (156, 1040), (226, 950), (360, 860), (452, 750))
    pebbles = [fill(ellipse(x, y, r, r * 0.55), darker(SAND, 0.1)) for x, y, r in
               ((530, 700, 7), (500, 770, 9), (214, 1030, 11), (240, 1062, 7), (556, 1020, 10), (528, 1074, 12), (566, 1052, 6))]
    yield clip(lawn.move(0, -5), solid(path_, SAND, pebbles, outline=0, shade=7))
    yield pond(700, 930)
    yield meadow((14, 700, 740, 460), 40, 4, lambda x, y: 420 - (y - 700) * 0.95 < x < 630 and x > 135 or x > 570 and 850 < y < 1000)
    yield toadstool(92, 950), toadstool(128, 962, 0.65), bush(168, 700, 0.9, CREAM)
    yield shadow(691, 818, 62, 11, 0.1), shadow(770, 800, 70, 13)
    trunk = blob((722, 802, 0), (744, 750), (750, 500), (746, 240), (724, 110), (700, -10, 0), (800, -10, 0), (800, 808, 0))
    grain = stroke(union(curve((x, y), (x + 3, y + 34), (x, y + 70)) for x, y in ((757, 230), (761, 420), (759, 600))), darker(BARK), 4)
    yield solid(trunk, BARK, grain, outline=0, shade=0)
    yield butterfly(120, 560, tint(PLUM, 0.15), -20), butterfly(660, 1040, ORANGE, 25)


@picture("foglie_zoom.png", *STRETCHED, density=0.7)
def leaves():
    yield foliage(740, 60, 110, 84, FOLIAGE[0], 2), foliage(470, -4, 130, 52, FOLIAGE[0], 6)
    yield solid(limb([(790, 150), (700, 112), (600, 104), (520, 116)], 46, 16), BARK, outline=0, shade=8)
    yield fill(leaf(526, 114, 486, 104, 20) + leaf(530, 116, 500, 146, 18), FOLIAGE[1]), bird(566, 98, CORAL, mirror=True)
    yield foliage(690, 6, 110, 52, FOLIAGE[1], 4, tint(PINK, 0.4)), foliage(560, -22, 90, 44, FOLIAGE[2], 9)
    yield foliage(340, -30, 80, 42, FOLIAGE[1], 8, tint(PINK, 0.4))
    for x, lean, seed in (10, 1, 3), (758, -1, 7):
        yield [tulip(x + lean * dx, y, colour, 1.6) for dx, y, colour in ((26, 1098, CORAL), (78, 1128, SUN))]
        yield foliage(x, 1190, 100, 100, FOLIAGE[1], seed, CREAM), foliage(x + lean * 130, 1270, 90, 56, FOLIAGE[2], seed + 1)


@picture("altalena_ParkPage.png", 124, 850, density=1)
def swing():
    """It hangs from y = 85, the window's top edge."""
    for x in 22, 102:
        rope = capsule(x, 60, x, 814, 6)
        yield solid(rope, CREAM, stripes(rope, WOOD, 3, 11, 40), outline=2, ink=mix(WOOD, INK, 0.25), shade=0)
        yield solid(circle(x, 836, 7), CREAM, outline=2.5), solid(circle(x, 786, 9), SUN, outline=3)
    yield solid(rect(6, 802, 112, 28, 13), CORAL, [daisy(x, 816, 8) for x in (40, 62, 84)], glint=line((16, 811), (26, 809)))


@picture("palla_ParkPage.png", 154, 154, origin="centre")
def ball():
    segments = [fill(blob((0, 0, 0), polar(0, 0, 44, angle - 10), (*polar(0, 0, 90, angle + 14), 0), (*polar(0, 0, 90, angle + 74), 0),
                          polar(0, 0, 44, angle + 50)), colour)
                for angle, colour in zip(range(0, 360, 60), (CORAL, CREAM, SKY, SUN, CREAM, SEA))]
    yield solid(circle(0, 0, 71), CREAM, segments, ink=edge(CORAL), glint=True)
    yield solid(circle(0, 0, 19), WHITE, fill(star(0, 1, 14), CORAL), outline=3, shade=0)


@picture("ombraPersonaggio.png", 300, 100, density=0.5)
def child_shadow():
    """The soles stand a quarter of the way down."""
    return shadow(150, 25, 132, 22, 0.16)


@picture("bckScroll_ParkPage.png", 768, 148, density=1)
def picnic_cloth():
    cloth = rect(-10, 10, 788, 150)
    yield fill(rect(0, 4, 768, 10), INK, 0.1)
    yield fill(cloth, CREAM), gingham(cloth, tint(CORAL, 0.72), 32)
    hem = union(rect(-20, 10, 808, 8), [circle(x, 16, 9) for x in range(0, 790, 16)])
    yield solid(hem, WHITE, outline=2.5, ink=tint(CORAL, 0.2), shade=2)
