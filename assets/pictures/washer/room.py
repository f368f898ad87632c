"""The wall and the shelf. The wall is stretched to every window, so it is drawn for a middling one, without circles."""

from kit import *

WIDTH, HEIGHT = 768, 1240
PANELLING, FLOOR = 690, 975
PAPER, PAPER_SHADE, PAINT, TRIM = "#F3ECFD", "#DED2F3", "#FFE9C2", "#FFFCF4"


def window(x, y, w, h):
    pane = rect(x + 12, y + 12, w - 24, h - 24, (58, 58, 4, 4))
    yield fill(rect(x + 5, y + 7, w, h, (70, 70, 6, 6)), PAPER_SHADE), fill(rect(x, y, w, h, (70, 70, 6, 6)), TRIM)
    yield gradient(pane, "#B5E1FA", "#E4F6FD")
    yield clip(pane, fill(cloud(x + 104, y + 70, 30, 12, 6, seed=2), WHITE), fill(cloud(x + 30, y + 112, 24, 9, 6, seed=4), WHITE),
               fill(ellipse(x + 20, y + h, 120, 72), tint(LEAF, 0.6)), fill(ellipse(x + w, y + h, 110, 52), tint(LEAF, 0.45)))
    yield stroke(line((x + w / 2, y + 8), (x + w / 2, y + h - 8)) + line((x + 8, y + h * 0.45), (x + w - 8, y + h * 0.45)), TRIM, 8)
    yield fill(rect(x - 6, y + h + 4, w + 20, 16, 8), PAPER_SHADE), fill(rect(x - 10, y + h - 4, w + 20, 17, 8), "#F5D9B0")
    yield sleeping_cat(x + w / 2, y + h - 4)


def sleeping_cat(x, y):
    fur, marks = tint(ORANGE, 0.4), tint(ORANGE, 0.1)
    body = blob((-30, 0, 0), (-24, -36), (18, -50), (54, -32), (54, 0, 0))
    head = ellipse(-32, -23, 28, 23) + polygon([(-58, -30), (-56, -58), (-36, -42)], 5).both(-32)
    return group(stroke(curve((50, -8), (60, 14), (50, 44), (60, 60)), fur, 13), fill(body, fur),
                 clip(body, [fill(leaf(dx, -60, dx + 4, -24, 10), marks) for dx in (6, 22, 38)]),
                 fill(head.move(3, 0), marks, 0.6), fill(head, tint(ORANGE, 0.5)), fill(ellipse(-2, -5, 13, 6), TRIM),
                 stroke(arc(-43, -25, 5, 4, 10, 170).both(-32) + arc(-35.5, -14, 3.5, 3, 0, 150).both(-32), mix(ORANGE, INK, 0.5), 2.2),
                 fill(ellipse(-32, -18, 3, 2.2), CORAL), fill(ellipse(-50, -15, 5, 3).both(-32), PINK, 0.7), at=(x, y))


def sock(colour):
    shape = limb([(0, 10), (0, 38), (5, 52), (20, 56)], 22)
    return [fill(shape, colour), clip(shape, stripes((-20, 0, 50, 38), TRIM, 5, 13), fill(circle(30, 58, 13), TRIM))]


def vest(colour):
    shape = symmetric((0, 8), (13, 0, 0), (28, 3), (45, 22, 0), (33, 34, 0), (26, 27, 0), (28, 68, 0), (0, 70))
    return [fill(shape, colour), fill(heart(0, 38, 12), TRIM)]


def washing_line():
    def sag(x):
        return 22 + 34 * (1 - ((x - 470) / 310) ** 2)

    yield stroke(curve(*[(x, sag(x)) for x in range(160, 800, 62)]), "#D9B98F", 3.5), fill(circle(160, 22, 6), "#D9B98F")
    things = (sock, PINK), (sock, PINK), (vest, SKY), (sock, SUN), (vest, CORAL), (sock, LEAF), (sock, LEAF)
    for x, (thing, colour) in zip((226, 284, 380, 470, 566, 656, 714), things):
        pegs = [fill(rect(dx - 3.5, -9, 7, 21, 3), "#E8BE8A") for dx in ((-20, 20) if thing is vest else (0,))]
        yield group(thing(tint(colour, 0.42)), pegs, at=(x, sag(x)), rotate=(470 - x) / 34)


def broom(x, foot):
    bristles = blob((-22, -84, 0), (22, -84, 0), (38, -30), (42, 0, 0), (0, 3), (-42, 0, 0), (-38, -30))
    return group(fill(capsule(5, -330, 5, -80, 12), INK, 0.05), fill(capsule(0, -334, 0, -80, 12), "#EBC394"), fill(bristles, tint(SUN, 0.3)),
                 [stroke(line((dx * 0.5, -62), (dx, -2)), mix(SUN, WOOD, 0.4), 2.5) for dx in (-26, -9, 9, 26)],
                 fill(rect(-26, -92, 52, 22, 9), tint(CORAL, 0.45)), at=(x, foot), rotate=3)


@picture("sfondo_washpage.jpg", WIDTH, HEIGHT, density=0.85)
def wall():
    sprig = [fill(drop(0, 0, 6), "#DDD1F5"), fill(sparkle(0, -2, 9), WHITE)]
    yield fill(rect(0, 0, WIDTH, HEIGHT), PAPER), stripes((0, 0, WIDTH, PANELLING), "#EDE4FB", 48, angle=90)
    yield repeat((0, 0, WIDTH, PANELLING), sprig, 96, 80)
    yield fill(rect(0, PANELLING, WIDTH, FLOOR - PANELLING), PAINT)
    yield stripes((0, PANELLING, WIDTH, FLOOR - PANELLING), "#F8DAA8", 4, 52, angle=90)
    yield fill(rect(0, PANELLING, WIDTH, 8), INK, 0.05), fill(rect(0, PANELLING - 20, WIDTH, 20), TRIM)
    yield tiles((0, FLOOR, WIDTH, HEIGHT - FLOOR), "#CDEFEA", 128, 54, accent="#B5E5ED", stagger=True, seed=3)
    yield fill(rect(0, FLOOR - 24, WIDTH, 24), TRIM), fill(rect(0, FLOOR, WIDTH, 7), INK, 0.06)
    yield window(30, 215, 152, 240), washing_line(), broom(62, 992)


SHELF_WIDTH = 538


@picture("mensola_washpage.png", SHELF_WIDTH, 36)
def shelf():
    grain = [stroke(line((x, y), (x + length, y)), darker(WOOD, 0.2), 2.2) for x, y, length in ((150, 18, 70), (300, 13, 44), (410, 19, 60))]
    yield solid(rect(5, 5, SHELF_WIDTH - 10, 25, 11), tint(WOOD, 0.15), grain, glint=line((22, 12), (84, 12)), shade=5)


@picture("mensolaOmbre_WashPage.png", SHELF_WIDTH + 20, 220, origin="centre", density=1)
def behind_the_shelf():
    """The shelf's shadow, and what stands at its ends. The top of the board is at y = 0."""
    yield fill(rect(-258, 12, 530, 29, 13), INK, 0.09)
    for level, colour in enumerate((SKY, PINK, SUN)):
        x, y = -254 + 3 * (level % 2), -21 - 23 * level
        yield fill(rect(x, y, 66, 24, 12), tint(colour, 0.4)), stroke(line((x + 16, y + 12), (x + 64, y + 12)), darker(tint(colour, 0.3), 0.1), 2.5)
    for angle, reach in (-128, 52), (-52, 52), (-106, 66), (-74, 66):
        yield fill(leaf(228, -36, *polar(228, -36, reach, angle), 22), tint(LEAF, 0.25 + abs(angle + 90) / 200))
    yield fill(polygon([(205, -38), (251, -38), (245, 4), (211, 4)], 5), tint(CORAL, 0.5)), fill(rect(201, -44, 54, 13, 6), tint(CORAL, 0.38))
