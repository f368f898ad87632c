"""The linen room. It is scaled to the window's height, so the longest window shows only x = 215 to 685; the board
covers the right of it, up to y = 470 there and up to y = 115 in the squarest."""

from kit import *
from pictures.washer.room import sock, vest

WIDTH, HEIGHT, FLOOR = 900, 1024, 560
PAPER, PAPER_SHADE, TRIM, PINE = "#FFE6E4", "#F6CFCF", "#FFFCF4", "#F0CB9C"


def linen(x, y, colours, width=74):
    """A folded stack standing on (x, y)."""
    for level, colour in enumerate(colours):
        left, top = x - width / 2 + 3 * (level % 2), y - 19 * (level + 1)
        yield fill(rect(left, top, width, 19, 9), tint(colour, 0.42))
        yield stroke(line((left + 14, top + 10), (left + width - 3, top + 10)), darker(tint(colour, 0.3), 0.1), 2.2)


def spool(x, y, colour):
    return group(fill(rect(-10, -30, 20, 28), tint(colour, 0.3)), stripes((-10, -30, 20, 28), tint(colour, 0.6), 2, 6),
                 fill(rect(-14, -35, 28, 7, 3) + rect(-14, -7, 28, 7, 3), PINE), at=(x, y))


def teddy(x, y):
    fur, pale = tint(WOOD, 0.2), tint(WOOD, 0.7)
    return group(fill(ellipse(0, -22, 21, 23) + capsule(14, -34, 28, -20, 14).both(), darker(fur, 0.08)), fill(ellipse(0, -19, 12, 14), pale),
                 fill(circle(19, -9, 11).both() + circle(18, -74, 9).both() + ellipse(0, -57, 23, 20), fur),
                 fill(circle(19, -9, 6).both() + circle(19, -75, 4.5).both() + ellipse(0, -51, 10, 8), pale),
                 fill(circle(10, -61, 2.3).both() + ellipse(0, -54, 3.6, 2.6), tint(INK, 0.25)),
                 fill(polygon([(0, -37), (12, -43), (12, -31)], 2).both(), tint(CORAL, 0.25)), at=(x, y))


def shelf(x0, x1, y):
    yield fill(rect(x0 + 5, y + 6, x1 - x0, 14, 7), PAPER_SHADE)
    for x in x0 + 26, x1 - 26:
        yield fill(polygon([(x - 7, y), (x + 7, y), (x + 5, y + 32), (x - 5, y + 32)], 4), darker(PINE, 0.08))
    yield fill(rect(x0, y, x1 - x0, 14, 7), PINE)


def on_a_hanger(x, y, colour):
    return group(stroke(curve((-5, -4), (0, -10), (6, -4), (0, 4), (0, 12)), "#C9B3C4", 2.6), stroke(line((-30, 24), (0, 11), (30, 24)), PINE, 6),
                 group(vest(tint(colour, 0.4)), at=(0, 17), scale=1.05), at=(x, y))


def window(x, y, w, h):
    pane = rect(x + 11, y + 11, w - 22, h - 22, 6)
    yield fill(rect(x + 5, y + 7, w, h, 12), PAPER_SHADE), fill(rect(x, y, w, h, 12), TRIM), gradient(pane, "#B5E1FA", "#E4F6FD")
    yield clip(pane, fill(circle(x + w * 0.68, y + 50, 19), tint(SUN, 0.35)), fill(cloud(x + 58, y + 72, 26, 10, 6, seed=2), WHITE),
               fill(ellipse(x + 30, y + h, 110, 62), tint(LEAF, 0.6)), fill(ellipse(x + w, y + h, 110, 48), tint(LEAF, 0.45)))
    yield stroke(line((x + w / 2, y + 6), (x + w / 2, y + h - 6)) + line((x + 6, y + h / 2), (x + w - 6, y + h / 2)), TRIM, 7)
    drape = blob((x - 16, y - 12, 0), (x + 46, y - 12, 0), (x + 34, y + h * 0.36), (x + 6, y + h * 0.62, 0), (x + 20, y + h + 12, 0),
                 (x - 16, y + h + 12, 0)).both(x + w / 2)
    yield fill(drape, tint(SUN, 0.5)), dots(drape, TRIM, 3.5, 20)
    yield fill(capsule(x - 24, y - 14, x + w + 24, y - 14, 9), PINE), fill(circle(x - 26, y - 14, 9).both(x + w / 2), PINE)


def clock(x, y):
    yield fill(circle(x + 4, y + 5, 40), PAPER_SHADE), fill(circle(x, y, 40), tint(SEA, 0.55)), fill(circle(x, y, 32), TRIM)
    yield [fill(circle(*polar(x, y, 25, angle), 2.2), tint(PLUM, 0.35)) for angle in range(0, 360, 30)]
    yield stroke(line((x - 11, y - 8), (x, y), (x + 14, y - 15)), tint(INK, 0.45), 3.5)


@picture("sfondo_IronPage.jpg", WIDTH, HEIGHT, density=1.25)
def linen_room():
    wall = (0, 0, WIDTH, FLOOR)
    yield fill(rect(*wall), PAPER), repeat(wall, [fill(heart(0, 0, 7), "#FBD2D4"), fill(circle(0, 0, 3.5), TRIM)], 56, 48)
    yield floorboards((0, FLOOR, WIDTH, HEIGHT - FLOOR), board=46)
    yield fill(rect(0, FLOOR - 26, WIDTH, 26), TRIM), fill(rect(0, FLOOR, WIDTH, 7), INK, 0.06)
    yield clock(372, 88), window(490, 44, 170, 250)
    yield shelf(92, 452, 262), linen(140, 262, (SKY, SUN, LEAF)), linen(268, 262, (PLUM, SEA, SUN, PINK)), teddy(352, 262)
    yield spool(202, 262, CORAL), spool(408, 262, SKY), spool(434, 262, LEAF)
    yield fill(capsule(100, 354, 452, 354, 9), PAPER_SHADE), fill(capsule(96, 349, 448, 349, 9), PINE)
    yield [on_a_hanger(x, 354, colour) for x, colour in ((160, LEAF), (274, SKY), (382, PLUM))]
    rug = ellipse(330, 720, 300, 112)
    yield [fill(rug.scale(size), tint(colour, 0.55)) for size, colour in ((1, PLUM), (0.86, CREAM), (0.74, PINK), (0.56, CREAM), (0.42, SEA))]
    yield stroke(rug.scale(0.93), TRIM, 3, dash=(10, 9)), group(sock(tint(ORANGE, 0.3)), at=(330, 640), rotate=-62, scale=0.8)
