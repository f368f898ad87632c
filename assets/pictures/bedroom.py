"""The bedroom and its wardrobe, at the size they have on a 768x1024 screen."""

from kit import *

WIDTH, HEIGHT, FLOOR = 860, 1024, 790
NIGHT = "#EFE7FB"


def window(x, y):
    glass = rect(x - 82, y - 84, 164, 176, (82, 82, 8, 8))
    yield fill(rect(x - 96, y - 98, 192, 204, (96, 96, 12, 12)), "#FFFCF4"), gradient(glass, "#B5E1FA", "#E3F5FD")
    yield clip(glass, [stroke(arc(x + 30, y + 90, radius, radius, 180, 360), tint(colour, 0.4), 11)
                       for radius, colour in ((116, CORAL), (105, SUN), (94, LEAF), (83, PLUM))],
               fill(cloud(x - 34, y - 40, 26, 11, 6, seed=2), WHITE), fill(ellipse(x - 20, y + 110, 130, 52), tint(LEAF, 0.5)))
    yield stroke(line((x, y - 88), (x, y + 94)) + line((x - 84, y + 4), (x + 84, y + 4)), "#FFFCF4", 8)
    drape = blob((x - 122, y - 108, 0), (x - 30, y - 108, 0), (x - 56, y - 30), (x - 100, y + 30, 0), (x - 86, y + 122, 0), (x - 124, y + 122, 0))
    yield fill(rect(x - 108, y + 98, 216, 15, 7), "#F5D9B0")
    yield fill(drape.both(x), tint(SUN, 0.5)), dots(drape.both(x), WHITE, 4.5, 30)
    yield fill(capsule(x - 124, y + 30, x - 100, y + 30, 11).both(x), tint(CORAL, 0.45))
    yield fill(capsule(x - 132, y - 110, x + 132, y - 110, 11), "#EBC394")


def bunting():
    cord = curve((-20, 10), (200, 52), (430, 20), (430, 20, 0), (660, 52), (880, 10))
    yield stroke(cord, tint(PLUM, 0.45), 3)
    flags = [point for point in cord.points(4) if abs(point[0] - 430) > 20]
    for i, (x, y) in enumerate(flags):
        yield fill(polygon([(x - 21, y), (x + 21, y), (x, y + 46)], 5), tint(BRIGHTS[i * 3 % len(BRIGHTS)], 0.5))


def teddy(x, y):
    fur, muzzle = "#E8BD8E", "#FBE8CF"
    yield fill(union(circle(x, y - 62, 27), circle(x - 22, y - 84, 11).both(x), ellipse(x, y - 20, 27, 28),
                     ellipse(x - 27, y - 2, 15, 11).both(x), capsule(x - 20, y - 36, x - 36, y - 20, 16).both(x)), fur)
    yield fill(ellipse(x, y - 54, 12, 9) + ellipse(x, y - 16, 15, 16) + circle(x - 22, y - 84, 5).both(x), muzzle)
    yield fill(circle(x - 10, y - 67, 2.6).both(x) + ellipse(x, y - 57, 4, 3), "#A97C5C")


def bed(x, y):
    """x is its head end and y the floor under it."""
    frame = "#F0CFA6"
    yield shadow(x + 230, y, 260, 18, 0.06)
    yield fill(rect(x, y - 250, 30, 250, 14) + circle(x + 15, y - 258, 21) + rect(x + 430, y - 180, 28, 180, 14)
               + circle(x + 444, y - 186, 19) + rect(x + 10, y - 76, 430, 40, 8), frame)
    yield fill(rect(x + 30, y - 128, 400, 56, 20), "#FFFCF4"), fill(ellipse(x + 88, y - 142, 58, 28).rotate(12), WHITE)
    quilt = rect(x + 136, y - 146, 294, 100, (30, 24, 14, 14))
    yield fill(quilt, tint(SKY, 0.6)), gingham(quilt, tint(SKY, 0.35), 22, 0.35), fill(rect(x + 126, y - 150, 40, 106, 18), tint(SKY, 0.8))
    yield teddy(x + 396, y - 150)


@picture("sfondo_BedroomPage.jpg", WIDTH, HEIGHT, density=1)
def bedroom():
    yield fill(rect(0, 0, WIDTH, HEIGHT), NIGHT)
    yield repeat((0, 0, WIDTH, 560), [fill(star(0, 0, 12), "#E0D2F6"), fill(circle(0, 0, 5), "#FFFAEA")], 84)
    yield fill(rect(0, 560, WIDTH, FLOOR - 560), "#FDE6EC"), stripes((0, 560, WIDTH, FLOOR - 560), "#FBD8E3", 26, angle=90)
    yield fill(rect(0, 548, WIDTH, 16), "#FFFCF4"), floorboards((0, FLOOR, WIDTH, HEIGHT - FLOOR), seed=3)
    yield fill(rect(0, FLOOR - 22, WIDTH, 22), "#FFFCF4"), fill(rect(0, FLOOR, WIDTH, 7), INK, 0.06)
    yield window(372, 218), bunting(), bed(130, 836)
    yield [fill(ellipse(344, 966, 250 * size, 78 * size), tint(colour, 0.62)) for size, colour in ((1, SEA), (0.84, CREAM), (0.7, SUN), (0.52, CREAM))]


@picture("pianta_BedroomPage.png", 190, 614, density=1)
def plant():
    green = tint(LEAF, 0.3)
    yield shadow(66, 598, 62, opacity=0.08), stroke(curve((66, 520), (56, 380), (70, 230), (58, 90)), mix(green, SEA, 0.3), 8)
    for i, y in enumerate(range(470, 80, -56)):
        tip = (62 + (84 if i % 2 else -66) * (1 - i * 0.04), y - 58)
        yield fill(leaf(62, y, *tip, 50 - 2 * i), tint(mix(LEAF, SEA, 0.3 * (i % 3) / 2), 0.3))
        yield stroke(line((62, y), between((62, y), tip, 0.78)), WHITE, 3, 0.45)
    yield fill(leaf(58, 100, 64, 14, 40), green)
    pot = polygon([(12, 516), (120, 516), (106, 600), (26, 600)], 16)
    yield solid(pot, tint(ORANGE, 0.35), stroke(wave(10, 122, 562, 10, 4), CREAM, 6), outline=0)
    yield solid(rect(5, 500, 122, 26, 12), tint(ORANGE, 0.2), outline=0)


# The garments scroll from 88 to 277 points across and from 46 to 876 down; the top and the drawer hide their ends.
WARDROBE = (290, 922)
PAINT, TRIM = "#5CC9C0", CREAM
LEFT, OPENING_TOP, OPENING_BOTTOM = 74, 84, 806


def knob(x, y):
    return solid(circle(x, y, 8), SUN, outline=3, glint=True)


@picture("armadioOmbra_BedroomPage.png", *WARDROBE, density=0.2)
def wardrobe_shadow():
    yield blur(7, fill(rect(16, 70, 290, 800, 30) + ellipse(190, 902, 160, 12), INK, 0.13))


@picture("armadio_BedroomPage.png", *WARDROBE, density=1.25)
def wardrobe():
    side = polygon([(30, 66), (LEFT, 40), (LEFT, 892), (30, 852)], (10, 2, 2, 10))
    panels = [polygon([(41, top + 8), (62, top), (62, bottom), (41, bottom - 12)], 7) for top, bottom in ((112, 420), (460, 800))]
    yield solid(ellipse(48, 866, 14, 17), darker(WOOD)), solid(side, darker(PAINT), fill(union(panels), PAINT), shade=0)
    yield solid(rect(LEFT, 40, 230, 850), PAINT, shade=0)
    inside = rect(88, 60, 190, 790)
    yield fill(inside, "#FFF3DC"), stripes(inside, "#FCE8C6", 19, angle=90)
    yield gradient(rect(88, 60, 26, 790), (SHADE, 0.16), (SHADE, 0), across=True), stroke(inside, edge(PAINT), 4)


@picture("armadioTop_BedroomPage.png", WARDROBE[0], 104)
def wardrobe_top():
    yield fill(rect(88, OPENING_TOP, 190, 14), SHADE, 0.14)
    yield solid(blob((LEFT - 2, 76, 0), (LEFT - 2, 34, 0), (120, 26), (183, 7), (246, 26), (300, 34, 0), (300, 76, 0)), PAINT)
    yield solid(rect(LEFT - 12, 68, 250, 17, 8), TRIM), solid(heart(183, 40, 17), PINK, outline=3, glint=True)
    yield daisy(126, 49, 10), daisy(240, 49, 10)


@picture("armadioBottom_BedroomPage.png", *WARDROBE, density=1.25)
def wardrobe_bottom():
    yield [solid(ellipse(x, 898, 19, 18), WOOD) for x in (104, 262)]
    yield solid(rect(LEFT, OPENING_BOTTOM, 230, 88, 8), PAINT), solid(rect(94, 832, 178, 48, 10), tint(PAINT, 0.45), outline=3, ink=edge(PAINT))
    yield knob(140, 855), knob(226, 855), solid(rect(LEFT - 10, OPENING_BOTTOM - 2, 250, 16, 8), TRIM)


@picture("armadioChiuso_BedroomPage.png", *WARDROBE, density=1.25)
def closed_doors():
    for x, handle in ((82, 168), (185, 198)):
        panels = rect(x + 15, 118, 69, 288, (34, 34, 10, 10)) + rect(x + 15, 486, 69, 286, 10)
        yield solid(rect(x, OPENING_TOP + 5, 99, OPENING_BOTTOM - OPENING_TOP - 12, 5), PAINT, fill(panels, tint(PAINT, 0.45)))
        yield fill(heart(x + 49, 200, 19), PINK), daisy(x + 49, 630, 20), knob(handle, 446)


@picture("icona_lavatrice.png", 84, 92)
def in_the_wash():
    yield solid(rect(6, 6, 72, 80, 14), WHITE, stroke(line((6, 26), (78, 26)), tint(INK, 0.7), 2.5), outline=4)
    yield fill(circle(20, 16, 4), CORAL), fill(circle(32, 16, 4), SUN), fill(rect(48, 13, 20, 7, 3), SKY)
    yield solid(circle(42, 55, 20), tint(SKY, 0.7), fill(wave(20, 64, 54, 6, 2, bottom=80), SKY), outline=4, ink=SEA, glint=True)
