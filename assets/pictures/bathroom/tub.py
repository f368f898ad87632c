"""The tub, seen from above, with its water, taps and shower. The child sits between the tub and its front."""

from kit import *

from . import SHEET

WIDTH, HEIGHT, FRONT_HEIGHT = 516, 491, 340
MIDDLE, RIM_Y = WIDTH / 2, 196
OUTER, INNER = ellipse(MIDDLE, RIM_Y, 249, 163), ellipse(MIDDLE, RIM_Y, 220, 133)
ENAMEL, ENAMEL_EDGE = "#FFFDFB", "#9D8CA6"
WATER = "#E2EBF9"
CHROME = "#D5E2F0"


def rim():
    return solid(OUTER - INNER, ENAMEL, ink=ENAMEL_EDGE, shade=8)


def belly():
    """It reaches the foot of the picture, since it has to hide the child's legs."""
    shape = symmetric((MIDDLE, 340), (420, 300), (498, RIM_Y + 10, 0), (491, 330), (448, 440), (370, 487), (MIDDLE, 497), x=MIDDLE)
    foot = blob((420, 440), (456, 428), (470, 456), (482, 478), (456, 485), (426, 474))
    yield solid(foot.mirror(MIDDLE), SUN, glint=True), solid(foot, SUN, glint=True)
    band = curve((14, 276), (70, 346), (160, 384), (MIDDLE, 394), (356, 384), (446, 346), (502, 276))
    yield solid(shape, CORAL, [fill(OUTER.move(0, 16), SHADE, 0.14), stroke(band, CREAM, 7, dash=(0.1, 19)),
                               daisy(88, 402, 19), daisy(452, 384, 16)],
                glint=curve((38, 330), (46, 366), (60, 394)))


def sponge_rack():
    yield solid(rect(100, 456, 138, 20, (4, 4, 14, 14)), SUN, [
        stroke(line((x, 458), (x, 476)), darker(SUN), 3) for x in range(120, 230, 20)], outline=4)


def suds(x, y, size, seed):
    return svg(solid(cloud(x, y, size, size * 0.42, 7, seed=seed), WHITE, outline=3, ink="#A5D8F3", shade=0),
               stroke(arc(x + size * 0.2, y, size * 0.3, size * 0.26, 10, 110), "#CDE9F9", 3))


@picture("vascaBase_BathroomPage.png", WIDTH, HEIGHT, sheet=SHEET, density=1.25)
def tub():
    yield shadow(MIDDLE, 468, 250, 34), belly()
    yield gradient(OUTER, "#D9D5EA", "#F4F2FA", "#F4F2FA"), rim()


@picture("vascaTop_BathroomPage.png", WIDTH, FRONT_HEIGHT, origin=(0, HEIGHT - FRONT_HEIGHT), sheet=SHEET)
def tub_front():
    """It starts below the hand of a child who stands on the mat."""
    yield clip(rect(0, RIM_Y + 60, WIDTH, HEIGHT), cut(OUTER, belly()), rim()), sponge_rack()
    yield suds(56, 268, 27, 2), bubble(28, 232, 10), suds(444, 288, 24, 5)


@picture("vascaAcqua_BathroomPage.png", 436, 236, origin="centre", sheet=SHEET, density=1)
def water():
    pool = ellipse(0, 0, 206, 116)
    ripples = [(-176, -14, 46), (-118, -66, 52), (84, -74, 50), (138, -22, 52), (-30, -92, 50), (-60, 60, 60), (50, 30, 60)]
    yield fill(pool, "#C3D2EE"), clip(pool, fill(pool.move(0, 12), WATER), stroke(pool, WHITE, 7))
    yield [stroke(wave(x, x + width, y, 6, 1.5), WHITE, 5) for x, y, width in ripples]


@picture("corpoAcqua_BathroomPage.png", 400, 170, origin="centre", sheet=SHEET, density=1)
def water_round_the_child():
    """Lies over the child from the waist down, and melts into the tub's water."""
    surface = curve((-192, -10), (-150, -24), (-104, -16), (-56, -22), (0, -14), (56, -22), (104, -16), (150, -24), (192, -10))
    deep = blob(*surface.points(2), (186, 36), (120, 80), (-120, 80), (-186, 36))
    yield gradient(deep, (WATER, 0.66), (WATER, 0.92), (WATER, 1)), stroke(surface, WHITE, 7)
    yield [stroke(wave(x, x + 56, y, 6, 1.5), WHITE, 4.5) for x, y in ((-120, 14), (-24, 26), (70, 12))]


@picture("tubature_BathroomPage.png", 200, 118, sheet=SHEET)
def pipes():
    yield solid(limb([(30, 24), (38, 58), (70, 72), (130, 72), (162, 58), (170, 24)], 19) + rect(89, 70, 22, 60), CHROME, shade=5)
    yield solid(rect(80, 103, 40, 22, 7), CHROME, outline=4), solid(circle(100, 72, 19), CHROME, glint=True, outline=4)
    yield fill(drop(100, 76, 7), SKY)


@picture("rubinettoBase_BathroomPage.png", 88, 88, origin="centre", sheet=SHEET)
def tap_wheel():
    spokes = union([capsule(0, 0, *polar(0, 0, 27, angle), 14), circle(*polar(0, 0, 28, angle), 11)] for angle in range(30, 390, 60))
    yield solid(spokes, "#F4F8FD", ink=edge(CHROME), outline=4, shade=4)


def tap_cap(colour, glyph):
    return solid(circle(0, 0, 21), colour, outline=3.5), glyph


SUN_GLYPH = [fill(circle(0, 0, 7), CREAM), stroke(union(line(polar(0, 0, 11.5, a), polar(0, 0, 15, a)) for a in range(0, 360, 45)), CREAM, 3)]
SNOW_GLYPH = stroke(union([line((0, 0), (0, -15)).rotate(a, (0, 0)), line((-4, -13), (0, -9), (4, -13)).rotate(a, (0, 0))]
                          for a in range(0, 360, 60)), WHITE, 2.4)
picture("rubinettoCTop_BathroomPage.png", 52, 52, origin="centre", sheet=SHEET, args=["#FF5252", SUN_GLYPH], density=2)(tap_cap)
picture("rubinettoFTop_BathroomPage.png", 52, 52, origin="centre", sheet=SHEET, args=["#3FA9F0", SNOW_GLYPH], density=2)(tap_cap)


@picture("spruzzo_BathroomPage.png", 190, 205, sheet=SHEET)
def shower():
    """A sunflower; the water leaves it 138 points from the top."""
    yield solid(rect(84, -10, 22, 100), LEAF, glint=line((90, 14), (90, 50)))
    yield solid(leaf(106, 46, 156, 16, 26), LEAF, stroke(line((108, 45), (140, 26)), darker(LEAF), 3), outline=4)
    yield solid(symmetric((95, 62), (124, 70), (152, 118), (95, 130), x=95), LEAF, glint=curve((52, 100), (60, 84), (74, 73)))
    petals = flower(95, 142, 88, 12).scale(1, 0.6, (95, 142))
    yield solid(petals, SUN, [stroke(line(polar(95, 142, 50, a), polar(95, 142, 76, a)).scale(1, 0.6, (95, 142)), darker(SUN), 3)
                              for a in range(15, 375, 30)], shade=6)
    holes = [circle(*polar(95, 142, radius, i * 360 / count), 4.4) for radius, count in ((0, 1), (22, 6), (43, 12)) for i in range(count)]
    yield solid(ellipse(95, 142, 57, 33), "#BFE6FB", fill(union(holes).scale(1, 0.56, (95, 142)), "#3F8FCB"), outline=4, ink=edge(SKY))
