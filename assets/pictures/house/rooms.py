"""The cut-away house: three furnished rooms, pale so that the furniture that can be touched stands out."""

from kit import *

from .outside import BEAM, HORIZON, LAWN, TALL, WIDE, back_garden, front_garden, piece, puff, shell

LEFT, RIGHT = 132, 636
DEPTH = 22
PALE_WOOD = "#EBC08F"


def soft(shape, colour, inside=None):
    """A thing in the background: shaded, but without an outline."""
    return solid(shape, colour, inside, outline=0)


def room(opening, skirting, bottom, paper, floor, things):
    """A box seen from the front: `paper` on the back wall down to `skirting`, then the floor down to `bottom`."""
    side = polygon([(LEFT, 0), (LEFT + DEPTH, 0), (LEFT + DEPTH, skirting), (LEFT, bottom)])
    yield stroke(opening, BEAM, 17)
    yield stroke(opening, edge(WOOD), 5)
    yield clip(opening, paper, floor, fill(rect(LEFT, skirting - 8, RIGHT - LEFT, 9), BEAM),
               clip(side.both(384), paper, fill(side.both(384), SHADE, 0.1)), things,
               stroke(opening.move(0, 2), SHADE, 12, 0.07))


def shelf(x, y, w):
    return [fill(polygon([(bx - 3, y), (bx + 3, y), (bx, y + 16)], 2), darker(PALE_WOOD)) for bx in (x + 12, x + w - 12)] + [
        soft(rect(x, y, w, 7, 3), PALE_WOOD)]


def porthole(x, y, radius):
    glass = circle(x, y, radius - 6)
    yield fill(circle(x + 2, y + 3, radius), SHADE, 0.1)
    yield fill(circle(x, y, radius), WHITE)
    yield clip(glass, fill(glass, tint(SKY, 0.4)), fill(circle(x + radius * 0.35, y - radius * 0.35, radius * 0.22), tint(SUN, 0.2)),
               puff(x - radius * 0.3, y + radius * 0.4, radius * 0.55))
    yield stroke(line((x - radius + 3, y), (x + radius - 3, y)) + line((x, y - radius + 3), (x, y + radius - 3)), WHITE, 4)


def lamp(x, y, colour, cord=16):
    yield glow(x, y + cord + 22, 44, "#FFF6B8", 0.8)
    yield stroke(line((x, y), (x, y + cord)), darker(colour, 0.3), 2.5)
    yield fill(circle(x, y + cord + 19, 7), tint(SUN, 0.3))
    yield soft(path(f"M{x - 22} {y + cord + 19}a22 20 0 0 1 44 0Z"), colour)


def plant(x, y, pot, size=1):
    leaves = [fill(leaf(0, -20, dx, dy, 13), tint(LEAF, pale)) for dx, dy, pale in
              ((-22, -44, 0.25), (22, -46, 0.25), (-10, -60, 0.05), (11, -62, 0.15))]
    return group(shadow(0, 0, 18), leaves, soft(polygon([(-14, -22), (14, -22), (10, 0), (-10, 0)], 3), pot),
                 soft(rect(-16, -26, 32, 8, 3), tint(pot, 0.3)), at=(x, y), scale=size)


def teddy(x, y, size=1):
    fur, pad = tint(WOOD, 0.15), CREAM
    return group(soft(ellipse(0, -14, 13, 15) + circle(13, -5, 7).both() + circle(14, -20, 5.5).both(), fur),
                 fill(ellipse(0, -12, 7, 9) + circle(14, -4, 3.5).both(), pad), soft(circle(0, -37, 13) + circle(11, -47, 5.5).both(), fur),
                 fill(ellipse(0, -33, 6, 4.5), pad), fill(circle(5, -39, 1.5).both() + ellipse(0, -35, 2.3, 1.7), edge(WOOD)),
                 fill(leaf(0, -25, 9, -25, 7).both(), tint(CORAL, 0.2)), at=(x, y), scale=size)


def bunting(x0, x1, y, sag, count, size=1, pale=0.3):
    def along(t):
        return x0 + (x1 - x0) * t, y + sag * 4 * t * (1 - t)

    yield stroke(curve(*[along(i / 6) for i in range(7)]), WHITE, 2 * size)
    for i in range(count):
        a, b = along((i + 0.1) / count), along((i + 0.9) / count)
        tip = between(a, b)
        yield fill(polygon([a, b, (tip[0], tip[1] + 18 * size)], 2 * size), tint(BRIGHTS[i * 3 % 8], pale))


def bedroom():
    opening = polygon([(LEFT, 478), (LEFT, 356), (192, 252), (576, 252), (RIGHT, 356), (RIGHT, 478)], 5)
    wall = (LEFT, 240, 504, 240)
    paper = svg(fill(rect(*wall), "#FFE3EC"), stripes(wall, "#FFEEF3", 20, angle=90), repeat(wall, fill(star(0, 0, 5), "#FFC9DC"), 40, 44))
    things = [
        bunting(340, 576, 253, 12, 11), porthole(492, 316, 29),
        soft(ellipse(420, 463, 130, 12), tint(PLUM, 0.5)), stroke(ellipse(420, 463, 118, 7.5), WHITE, 1.8, dash=(6, 5)),
        shelf(160, 356, 48), [soft(rect(166 + i * 9, 356 - h, 8, h, 2), tint(colour, 0.3))
                              for i, (h, colour) in enumerate(((22, SEA), (26, SUN), (24, CORAL), (29, PLUM)))],
        teddy(178, 428, 0.9), soft(rect(150, 424, 56, 38, 6), tint(SKY, 0.3), [fill(star(178, 446, 11), CREAM), fill(rect(150, 424, 56, 7), tint(SKY, 0.55))]),
        glow(604, 386, 40, "#FFF6B8", 0.9), soft(rect(601, 392, 6, 24, 2), tint(SEA, 0.4)),
        soft(polygon([(594, 372), (614, 372), (621, 396), (587, 396)], 4), tint(SUN, 0.2)),
        soft(rect(586, 414, 38, 38, 5), PALE_WOOD, [fill(rect(591, 420, 28, 12, 3) + rect(591, 435, 28, 12, 3), tint(PALE_WOOD, 0.4)),
                                                     fill(circle(605, 426, 2) + circle(605, 441, 2), WOOD)]),
        [soft(rect(x, y, 15, 15, 3), tint(colour, 0.2), fill(circle(x + 7.5, y + 7.5, 3.5), CREAM))
         for x, y, colour in ((346, 452, LEAF), (363, 452, ORANGE), (354, 437, SKY))],
    ]
    return room(opening, 436, 478, paper, floorboards((LEFT, 436, 504, 44), board=14, length=130), things)


def bathroom():
    opening = rect(LEFT, 496, 504, 216, 5)
    wall = (LEFT, 490, 504, 224)
    paper = svg(fill(rect(*wall), "#E9F8F6"), repeat(wall, stroke(circle(0, 0, 4.5), "#C3EAEA", 1.8), 34),
                tiles((LEFT, 574, 504, 140), "#C5ECE8", 26, accent="#A9DFEE"), fill(rect(LEFT, 569, 504, 6), tint(SEA, 0.5)))
    floor = (LEFT, 654, 504, 60)
    towels = [soft(rect(x, 590, 24, h, (3, 3, 5, 5)), tint(colour, 0.25), stripes((x, 578 + h, 24, 6), WHITE, 3))
              for x, h, colour in ((174, 46, PINK), (203, 38, SUN))]
    things = [
        porthole(396, 548, 30), shelf(166, 550, 70),
        [[soft(rect(x + 4, 545 - h, 7, 7, 2), WHITE), soft(rect(x, 550 - h, 15, h, 5), tint(colour, 0.25))]
         for x, h, colour in ((173, 24, PLUM), (193, 18, ORANGE), (213, 22, LEAF))],
        stroke(line((168, 593), (234, 593)), darker(WHITE, 0.25), 4), towels,
        plant(394, 668, tint(CORAL, 0.3), 0.95),
        soft(ellipse(528, 695, 66, 11), tint(PINK, 0.25)), stroke(ellipse(528, 695, 56, 6.5), WHITE, 1.8, dash=(6, 5)),
        shadow(214, 696, 28), soft(rect(194, 676, 8, 20, 3) + rect(226, 676, 8, 20, 3) + rect(188, 668, 52, 12, 6), tint(SUN, 0.25)),
    ]
    return room(opening, 654, 712, paper, [fill(rect(*floor), "#F7FBFF"), group(checks((LEFT, 0, 504, 120), "#D5E7F8", 30), at=(0, 654), scale=(1, 0.5))], things)


def clock(x, y):
    yield soft(circle(x, y, 19), tint(CORAL, 0.35))
    yield fill(circle(x, y, 14), WHITE)
    yield stroke(line((x, y - 10), (x, y), (x + 7, y + 3)), darker(PLUM, 0.5), 2.2)


def sleeping_cat(x, y):
    fur = tint(ORANGE, 0.2)
    head = ellipse(-14, -12, 13, 11) + polygon([(-26, -16), (-24, -29), (-14, -21)], 2).both(-14)
    return group(soft(ellipse(0, 0, 32, 7), tint(PLUM, 0.35)), soft(ellipse(6, -13, 22, 13), fur, stripes((0, -28, 26, 11), ORANGE, 3.5, 8, 90)),
                 soft(limb([(24, -8), (16, -2), (2, -2)], 7), ORANGE), soft(head, tint(fur, 0.15)),
                 stroke(arc(-19, -13, 3, 2.5, 10, 170).both(-14), edge(ORANGE), 1.4), fill(circle(-14, -8, 1.5), CORAL), at=(x, y))


def laundry():
    opening = rect(LEFT, 730, 504, 230, 5)
    wall = (LEFT, 724, 504, 240)
    paper = svg(fill(rect(*wall), "#FFF5D2"), repeat(wall, daisy(0, 0, 6, WHITE, tint(SUN, 0.2)), 38),
                fill(rect(LEFT, 832, 504, 130), "#E6DDF8"), stripes((LEFT, 832, 504, 130), "#D9CDF3", 2.5, 21, 90), fill(rect(LEFT, 827, 504, 6), WHITE))
    things = [
        lamp(606, 730, tint(SEA, 0.35), 4), clock(190, 768), shelf(296, 796, 100),
        soft(rect(303, 764, 25, 32, 3), tint(SKY, 0.25), fill(star(315, 781, 9), WHITE)),
        soft(rect(337, 761, 9, 8, 2), WHITE), soft(rect(333, 768, 20, 28, 7), tint(PINK, 0.15), daisy(343, 783, 6)),
        [soft(rect(360, 787 - i * 9, 30, 9, 4), tint(colour, 0.3)) for i, colour in enumerate((LEAF, CORAL, PLUM))],
        stroke(line((228, 750), (280, 750)), PALE_WOOD, 6),
        [soft(limb([(x, 754), (x, 774), (x + 7, 779)], 10), tint(colour, 0.3)) for x, colour in ((240, SEA), (264, ORANGE))],
        sleeping_cat(586, 942),
    ]
    return room(opening, 892, 960, paper, tiles((LEFT, 892, 504, 70), "#F6D9B8", 46, 17, "#F3CBA6", stagger=True), things)


for shape, box in ("4_3", WIDE), ("16_9", TALL):
    @picture(f"home1_{shape}.png", *box[2:], origin=box[:2], density=1.2 if box is WIDE else 1.5, args=[box])
    def cut_away(box):
        yield fill(rect(0, HORIZON, 768, 200), LAWN)
        yield back_garden(box is WIDE)
        yield shell([bedroom(), bathroom(), laundry()])
        yield front_garden()
