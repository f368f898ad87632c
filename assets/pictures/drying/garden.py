"""The garden. It is scaled to the window's height, so the longest window shows only x = 215 to 685, and its rack then
reaches up to y = 575; in the squarest it reaches y = 310."""

from kit import *
from pictures.house.outside import LAWN, bush, fence, puff, tree, tulip
from pictures.outdoors.landscape import FAR_HILL, NEAR_HILL, butterfly, far_tree, hill, meadow

WIDTH, HEIGHT = 900, 1024


def rainbow(x, y, radius):
    bands = [stroke(arc(x, y, radius - 15 * i, radius - 15 * i, 180, 360), tint(colour, 0.35), 15.5)
             for i, colour in enumerate((CORAL, ORANGE, SUN, LEAF, SKY, PLUM))]
    return group(bands, opacity=0.42)


def kite(x, y):
    sail = polygon([(0, -34), (24, -6), (0, 40), (-24, -6)], 3)
    tail = curve((0, 40), (10, 62), (-4, 84), (10, 108))
    bows = [fill(polygon([(-8, -5), (8, 5), (8, -5), (-8, 5)]).move(*at), tint(colour, 0.3))
            for at, colour in (((10, 62), PLUM), ((-4, 84), SUN), ((9, 106), CORAL))]
    return group(stroke(tail, WHITE, 2), bows, fill(sail, tint(SUN, 0.3)),
                 clip(sail, fill(rect(0, -40, 30, 34) + rect(-30, -6, 30, 50), tint(CORAL, 0.35))), at=(x, y), rotate=22)


def swallows(*places):
    return [group(stroke(curve((-13, -2), (-6, -6), (0, 1)).both(), mix(SKY, PLUM, 0.4), 2.6, 0.7), at=(x, y), rotate=angle)
            for x, y, angle in places]


def cottage(x, y):
    return group(fill(rect(10, -52, 8, 18, 2), tint(CORAL, 0.55)), fill(rect(-22, -28, 44, 30, 3), CREAM),
                 fill(polygon([(-30, -24), (0, -52), (30, -24)], 4), tint(CORAL, 0.4)), fill(rect(-14, -15, 11, 17, (5, 5, 0, 0)), tint(WOOD, 0.3)),
                 fill(rect(4, -18, 11, 10, 2), tint(SKY, 0.4)), at=(x, y))


def sunflower(x, y, height):
    return group(stroke(curve((0, 0), (3, -height / 2), (0, -height)), tint(LEAF, 0.05), 4),
                 fill(leaf(2, -height * 0.35, -22, -height * 0.55, 13) + leaf(2, -height * 0.5, 25, -height * 0.68, 13), tint(LEAF, 0.05)),
                 fill(flower(0, -height, 21, 11), tint(SUN, 0.15)), fill(circle(0, -height, 11), tint(MUD, 0.35)), at=(x, y))


@picture("sfondo_DryPage.jpg", WIDTH, HEIGHT, density=1.25)
def garden():
    yield gradient(rect(0, 0, WIDTH, 680), tint(SKY, 0.05), tint(SKY, 0.35), tint(SKY, 0.7), tint(SKY, 0.9))
    yield rainbow(450, 660, 255)
    yield puff(250, 545, 44, 0.8), puff(665, 515, 52, 0.8), puff(105, 420, 40, 0.6)
    yield kite(628, 262), swallows((272, 300, -10), (310, 276, 6), (318, 322, 12))
    yield fill(hill([(0, 590), (150, 560), (380, 625), (620, 585), (900, 610)], HEIGHT), FAR_HILL), cottage(585, 598)
    yield far_tree(635, 598, 0.6, FAR_HILL, True), far_tree(290, 612, 0.6, FAR_HILL), far_tree(325, 624, 0.5, FAR_HILL, True)
    yield fill(hill([(0, 660), (260, 640), (520, 672), (760, 640), (900, 650)], HEIGHT), NEAR_HILL)
    yield tree(88, 745, 1.35), tree(822, 742, 1.2, SUN, seed=5)
    yield gradient(rect(0, 742, WIDTH, HEIGHT - 742), tint(LAWN, 0.25), LAWN)
    yield sunflower(262, 748, 88), sunflower(640, 748, 96), sunflower(676, 748, 74)
    yield fence(0, WIDTH + 20, 750, 1.15)
    yield bush(170, 762, 1.1), bush(735, 764, 1.1, CREAM, 4), bush(450, 760, 0.8, SUN, 3)
    for x, colour in (330, CORAL), (352, PLUM), (545, PINK), (568, SUN):
        yield tulip(x, 768, tint(colour, 0.15), 0.8)
    yield meadow((10, 790, WIDTH - 20, 225), 46, seed=4), butterfly(520, 935, PINK, 15)


@picture("nebbia_DryPage.png", WIDTH, HEIGHT, density=0.1)
def fog():
    yield gradient(rect(0, 0, WIDTH, HEIGHT), ("#565A8C", 0.55), ("#8F9BC0", 0.3), ("#DDE5F5", 0.3), ("#8F9BC0", 0.1))
