"""The house from outside, which the outdoor landscapes share with the main page.

Everything is drawn in the coordinates of the wide picture, 768x1024; the tall one shows the box TALL of the same house.
A landscape shows "home2_*.png" as a sprite of its own. That picture has a transparent sky and a lawn that fades out at its
sides and bottom, so the landscape needs a hill of the colour LAWN behind the picture's lowest HORIZON_SHARE, and sky
above. `sky`, `tree`, `bush`, `fence`, `tulip` and `tuft` furnish the rest in the same manner.
"""

from kit import *

WIDE = (0, 0, 768, 1024)
TALL = (84, -1, 600, 1066)
LAWN = "#A9DE8C"
HORIZON = 868
HORIZON_SHARE = 0.16
LINE = 3

WALL = "#FFE9B8"
ROOF = CORAL
BEAM = "#FFFBF2"
GABLE = [(116, 346), (182, 232), (384, 136), (586, 232), (652, 346)]
BODY = polygon(GABLE + [(652, 966), (116, 966)])


def piece(shape, colour, inside=None, **manner):
    """A solid with the finer outline of the doll's house."""
    return solid(shape, colour, inside, **{"outline": LINE, **manner})


def puff(x, y, size, opacity=0.9):
    """A cloud with a flat bottom."""
    shape = union(rect(-100, -8, 200, 44, 22), circle(-42, -10, 36), circle(12, -24, 48), circle(60, 0, 30))
    return group(fill(shape, tint(SKY, 0.82)), clip(shape, fill(shape.move(-4, -9), WHITE)),
                 at=(x, y), scale=size / 100, opacity=opacity)


def sky(width=768, height=1280):
    yield gradient(rect(0, 0, width, height), tint(SKY, 0.12), tint(SKY, 0.5), tint(SKY, 0.78), CREAM)
    for x, y, size in (0.2, 0.2, 78), (0.8, 0.165, 60), (0.56, 0.26, 42), (0.9, 0.33, 74), (0.08, 0.42, 62), (0.92, 0.55, 50):
        yield puff(x * width, y * height, size)


def tuft(x, y, size=1, colour=None):
    blades = leaf(0, 0, -9, -13, 5) + leaf(0, 0, 0, -18, 5) + leaf(0, 0, 10, -12, 5)
    return group(fill(blades, colour or mix(LEAF, SEA, 0.12)), at=(x, y), scale=size)


def tulip(x, y, colour, size=1):
    """Standing on (x, y)."""
    cup = polygon([(-9, -42), (-4, -36), (0, -44), (4, -36), (9, -42), (9, -24), (-9, -24)], [1, 1, 1, 1, 1, 9, 9])
    return group(stroke(line((0, 0), (0, -26)), darker(LEAF), 3), fill(leaf(0, 0, -12, -18, 7) + leaf(0, 0, 12, -16, 7), LEAF),
                 solid(cup, colour, outline=0, shade=3), at=(x, y), scale=size)


def bush(x, y, size=1, berries=PINK, seed=2):
    return group(solid(cloud(0, -22, 36, 18, 8, seed), tint(LEAF, 0.05), outline=0, shade=7),
                 [daisy(bx, by, 6, berries) for bx, by in ((-22, -24), (0, -36), (20, -20), (-2, -14))], at=(x, y), scale=size)


def tree(x, y, size=1, fruit=CORAL, seed=3):
    """Standing on (x, y), 260 high and 110 wide."""
    trunk = blob((-15, 0, 0), (-8, -40), (-8, -130, 0), (8, -130, 0), (9, -40), (16, 0, 0))
    fruits = (-22, -200), (14, -222), (24, -172), (-8, -158), (-28, -132), (18, -122)
    return group(shadow(0, 0, 38), solid(trunk, tint(WOOD, 0.1), outline=0, shade=6),
                 solid(cloud(0, -172, 42, 74, 10, seed), tint(LEAF, 0.08), outline=0, shade=13),
                 [[fill(circle(*at, 7), fruit), fill(circle(at[0] - 2, at[1] - 2, 2), WHITE, 0.7)] for at in fruits],
                 at=(x, y), scale=size)


def fence(x0, x1, y, size=1):
    yield fill(rect(x0, y - 36 * size, x1 - x0, 7 * size, 3) + rect(x0, y - 17 * size, x1 - x0, 7 * size, 3), darker(WHITE, 0.12))
    for x in range(x0 + 4, x1 - round(14 * size), round(21 * size)):
        picket = polygon([(0, 0), (0, -44), (7, -54), (14, -44), (14, 0)], 3)
        yield group(solid(picket, WHITE, outline=0, shade=2.5), at=(x, y), scale=size)


def bird(x, y, colour=SKY, mirror=False):
    """Perched on (x, y)."""
    body = ellipse(0, -13, 15, 12) + circle(9, -24, 9) + leaf(-8, -12, -28, -24, 10)
    return group(fill(polygon([(16, -28), (26, -24), (16, -20)], 1), ORANGE), piece(body, colour, outline=2),
                 fill(leaf(3, -14, -13, -13, 10), tint(colour, 0.5)), fill(circle(11, -26, 1.9), INK), at=(x, y), mirror=mirror)


def back_garden(wide):
    """What stands behind the house. The tall picture has no room for the trees; its shrubs hide the horizon, which no
    landscape can match in every window."""
    if wide:
        yield fence(8, 124, 890)
        yield fence(648, 762, 890)
        yield tree(60, 880, 1.0)
        yield tree(710, 884, 0.92, SUN, 5)
    else:
        shrub = union(rect(85, 836, 60, 76, 20), circle(112, 826, 22), circle(124, 800, 22))
        leaves = [daisy(x, y, 6, CREAM) for x, y in ((104, 826), (97, 856), (106, 886))]
        left = solid(shrub, tint(LEAF, 0.08), leaves, outline=0, shade=7)
        yield left, group(left, mirror=True, about=(384, 0))


def front_garden():
    path_stones = (384, 992, 40, 9), (366, 1015, 34, 9), (392, 1039, 38, 10)
    yield [solid(ellipse(*stone), "#F8E6C4", outline=0, shade=3) for stone in path_stones]
    yield bush(130, 984, 0.8, CREAM) + bush(640, 984, 0.8, PINK, 4)
    for x, y, colour in (214, 1004, CORAL), (236, 1010, SUN), (258, 1003, PLUM), (506, 1004, PINK), (528, 1010, CORAL), (550, 1003, SUN):
        yield tulip(x, y, colour, 0.72)
    yield [tuft(x, y) for x, y in ((300, 1000), (456, 1012), (190, 1040), (474, 1046), (590, 1030), (318, 1046))]
    yield [daisy(x, y, 8, WHITE) for x, y in ((276, 1032), (520, 1040), (438, 992), (168, 1012))]


def chimney():
    yield [fill(circle(x, y, r), WHITE, 0.85) for x, y, r in ((560, 122, 9), (574, 104, 12), (590, 100, 10), (606, 78, 13), (622, 76, 10))]
    stack = rect(528, 150, 48, 80)
    yield piece(stack, ORANGE, tiles(stack, mix(ORANGE, CORAL, 0.3), 26, 15, stagger=True))
    yield piece(rect(521, 138, 62, 16, 6), BEAM)


def roof():
    ridge = [(104, 366), *GABLE[1:4], (664, 366)]
    outer = [(90, 356), (168, 216), (384, 112), (600, 216), (678, 356)]
    frill = [circle(*between(a, b, (i + 0.5) / count), 12) for a, b, count in zip(ridge, ridge[1:], (7, 10, 10, 7)) for i in range(count)]
    yield piece(union(frill).move(0, 3), BEAM, shade=2, outline=2)
    inner = [(114, 368), (186, 236), (384, 142), (582, 236), (654, 368)]
    yield piece(polygon(outer + inner[::-1], [10, 16, 20, 16, 10, 10, 8, 8, 8, 10]), ROOF, outline=4, shade=7,
                glint=line((190, 216), (300, 163)))
    yield bird(236, 181, SUN)


def attic():
    gable = polygon([(170, 244), (384, 136), (598, 244)])
    shingle = stroke(arc(0, 0, 13, 11, 0, 180), mix(WALL, ORANGE, 0.4), 2.5)
    yield repeat(gable, shingle, 26, 14)
    yield piece(circle(384, 200, 27), BEAM)
    yield piece(circle(384, 200, 19), tint(SKY, 0.3), fill(heart(384, 201, 11), CORAL), outline=2)


def shell(front):
    """The walls, roof and chimney round `front`, which is the rooms or the closed facade."""
    yield shadow(384, 974, 296, 14, 0.14)
    yield chimney()
    yield piece(BODY, WALL, outline=4, shade=0, ink=edge(WOOD))
    yield attic()
    yield front
    footing = rect(108, 958, 552, 20, 8)
    yield piece(footing, "#E4D3DC", tiles(footing, "#E4D3DC", 46, 20), shade=4)
    yield roof()


def window(x, y, drapes, w=104, h=116, flowers=True):
    """Centred on (x, y), with shutters."""
    for side in (-1, 1):
        shutter = rect(x + side * (w / 2 + 19) - 15, y - h / 2 + 4, 30, h - 8, 7)
        yield piece(shutter, tint(SEA, 0.15), fill(heart(*shutter.centre, 8), CREAM))
    yield piece(rect(x - w / 2, y - h / 2, w, h, (26, 26, 6, 6)), BEAM)
    glass = rect(x - w / 2 + 9, y - h / 2 + 9, w - 18, h - 18, (18, 18, 2, 2))
    drape = blob((x - w / 2, y - h / 2, 0), (x - 2, y - h / 2, 0), (x - w / 4, y), (x - w / 2 + 14, y + h / 2, 0), (x - w / 2, y + h / 2, 0))
    yield piece(glass, tint(SKY, 0.4), [fill(drape.both(x), drapes), stroke(line((x, y - h), (x, y + h)) + line((x - w, y), (x + w, y)), BEAM, 6)],
                outline=2, shade=0)
    if flowers:
        yield fill(cloud(x, y + h / 2 - 8, w / 2 - 4, 6, 12, 3), LEAF)
        yield [daisy(x + dx * w, y + h / 2 - 14 + i % 2 * 5, 9, colour) for i, (dx, colour) in
               enumerate(zip((-0.38, -0.19, 0, 0.19, 0.38), (CORAL, WHITE, PINK, WHITE, PLUM)))]
        yield piece(rect(x - w / 2 - 4, y + h / 2 - 2, w + 8, 22, (3, 3, 9, 9)), WOOD)


def facade():
    yield stripes(polygon([(116, 346), (174, 246), (594, 246), (652, 346), (652, 966), (116, 966)]), mix(WALL, ORANGE, 0.16), 3, 30)
    yield [piece(rect(114, y, 540, 14, 5), BEAM, outline=2) for y in (478, 712)]
    yield [window(x, y, drapes) for y, drapes in ((360, PINK), (592, tint(SUN, 0.2))) for x in (274, 494)]
    yield [window(x, 830, tint(PLUM, 0.3), 76, 96) for x in (216, 552)]
    yield piece(rect(316, 770, 136, 192, (68, 68, 0, 0)), BEAM)
    door = rect(328, 782, 112, 178, (56, 56, 0, 0))
    yield piece(door, SKY, stripes(door, darker(SKY, 0.12), 3, 28, 90), glint=arc(384, 838, 44, 44, 195, 240))
    yield piece(heart(384, 838, 22), CREAM)
    yield piece(circle(422, 888, 7), SUN, outline=2)


def closed_house(wide=True):
    """The whole house as it looks from afar, with its garden but no ground."""
    return [back_garden(wide), shell(facade()), front_garden()]


def mound(box):
    """The lawn, fading out before it reaches the picture's edges."""
    x, y, w, h = box
    return clip(rect(x, HORIZON, w, h), blur(7, fill(rect(x + 15, HORIZON - 4, w - 30, y + h - HORIZON - 12, 50), LAWN)))


for shape, box in ("4_3", WIDE), ("16_9", TALL):
    @picture(f"home2_{shape}.png", *box[2:], origin=box[:2], density=1, args=[box])
    def from_afar(box):
        return mound(box), closed_house(box is WIDE)

picture("sky_zoom.png", 768, 1280, density=0.4)(sky)
