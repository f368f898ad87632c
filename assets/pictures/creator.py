"""The page where the child is made: a dressing room with a mirror and three trays of choices."""

from kit import *

from .child import BOY, GIRL, child, head
from .house.rooms import bunting

TRAYS = {"sex_4_3": (380, 235, PLUM), "sex_16_9": (600, 243, PLUM), "etnia": (760, 195, SEA), "capelli": (760, 251, ORANGE)}


@picture("sfondo_FacePage.jpg", 800, 1024, density=0.8)
def dressing_room():
    wall = (0, 0, 800, 1024)
    yield fill(rect(*wall), "#FFEFD6")
    yield stripes(wall, "#FFF7E8", 44, angle=90)
    yield repeat(wall, [fill(heart(0, 0, 9), tint(PINK, 0.45)), fill(star(0, 0, 11), tint(SUN, 0.35)), fill(circle(0, 0, 6), tint(SKY, 0.5))], 88, 80)
    yield fill(rect(0, 640, 800, 300), tint(PINK, 0.62))
    yield stripes((0, 640, 800, 300), tint(PINK, 0.48), 4, 44, 90)
    yield fill(rect(0, 630, 800, 16) + rect(0, 922, 800, 20), WHITE)
    yield floorboards((0, 940, 800, 90), board=42)
    yield [bunting(x, x + 400, -2, 20, 8, 2, 0.45) for x in (0, 400)]


for name, (width, height, colour) in TRAYS.items():
    @picture(f"cella_{name}.png", width, height, density=1, args=[width, height, colour])
    def tray(width, height, colour):
        yield fill(rect(5, 12, width - 8, height - 12, 40), INK, 0.12)
        yield solid(rect(5, 5, width - 10, height - 15, 40), tint(colour, 0.45), outline=4, shade=6)
        yield fill(rect(14, 14, width - 29, height - 36, 31), tint(colour, 0.86))
        yield stroke(rect(9.5, 9.5, width - 20, height - 26, 35), WHITE, 2.5, dash=(9, 8))


def backdrop(glass, width, height):
    yield gradient(glass, tint(SKY, 0.45), tint(SKY, 0.85))
    rays = union(polygon([(0, 0), polar(0, 0, 500, angle), polar(0, 0, 500, angle + 12)]) for angle in range(0, 360, 24))
    yield fill(rays.move(width / 2, height * 0.45), WHITE, 0.4)
    yield [fill(sparkle(x * width, y * height, size), WHITE) for x, y, size in ((0.15, 0.3, 11), (0.86, 0.48, 13), (0.14, 0.72, 9))]


def bulbs(points):
    return [[glow(x, y, 13, "#FFF7C2"), solid(circle(x, y, 5.5), WHITE, outline=1.5, shade=0, ink=ORANGE)] for x, y in points]


@picture("cella_anteprima_4_3.png", 268, 450)
def long_mirror():
    yield solid(rect(5, 5, 258, 440, (70, 70, 26, 26)), SUN)
    glass = rect(21, 21, 226, 410, (54, 54, 14, 14))
    yield solid(glass, WHITE, [backdrop(glass, 268, 450), fill(ellipse(134, 426, 130, 34), tint(PINK, 0.3))], outline=3, shade=0, ink=edge(SUN))
    yield bulbs([(x, y) for x in (12.5, 255) for y in range(90, 420, 64)] + [(40, 25), (100, 12.5), (168, 12.5), (228, 25)])


@picture("cella_anteprima_16_9.png", 400, 384)
def face_mirror():
    """The child is cut off just above this picture's lower edge, so the frame has no lower side."""
    yield solid(rect(5, 5, 390, 374, (110, 110, 14, 14)), SUN)
    glass = rect(24, 24, 352, 355, (92, 92, 0, 0))
    yield solid(glass, WHITE, backdrop(glass, 400, 384), outline=3, shade=0, ink=edge(SUN))
    yield bulbs([(x, y) for x in (13.5, 386) for y in range(130, 380, 56)] + [(x, y) for dx, y in ((166, 64), (114, 19), (40, 14)) for x in (200 - dx, 200 + dx)])


def pressed(drawing):
    return group(tinted(SHADE, 0.22, drawing), scale=0.92)


def choice(name, width, height, draw, *args):
    picture(f"{name}_on.png", width, height, origin="centre", args=args)(draw)
    picture(f"{name}_off.png", width, height, origin="centre", density=1)(lambda: pressed(draw(*args)))


def portrait(sex, skin, hair, top, colour):
    window = circle(0, 0, 71)
    yield solid(circle(0, 0, 81), colour)
    yield solid(window, tint(colour, 0.6), group(child(sex, skin, hair, top=top, mood="glad"), at=(0, -76), scale=0.36), outline=2.5, shade=0, ink=edge(colour))


choice("sex_M", 190, 190, portrait, BOY, 4, 2, 1, SKY)
choice("sex_F", 190, 190, portrait, GIRL, 1, 1, 1, PINK)


def smiley(skin):
    yield solid(circle(56, 6, 13).both(), skin, fill(circle(59, 6, 5).both(), darker(skin)))
    yield solid(ellipse(0, 0, 58, 55), skin, fill(ellipse(34, 17, 12, 8).both(), CORAL, 0.42), glint=True)
    yield [[fill(ellipse(x, -3, 7, 9), "#2E1E2B"), fill(circle(x - 2, -6, 2.6), WHITE)] for x in (-21, 21)]
    yield stroke(arc(0, 16, 15, 14, 25, 155), "#4A2434", 4)
    yield stroke(curve((0, -56), (8, -45), (3, -34), (-6, -37), (-3, -43)), edge(skin), 3.5)


def hair_style(sex, skin, style):
    colour = (SKY, LEAF, PINK, PLUM)[style - 1]
    tile = rect(-71, -98, 142, 170, 40)
    yield solid(tile, tint(colour, 0.35), outline=4)
    yield clip(tile, group(head(sex, skin, style), at=(0, -82), scale=0.385))


for skin, tone in SKINS.items():
    choice(f"etnia_{skin}", 164, 152, lambda tone: group(smiley(tone), at=(0, -13)), tone)
    for sex in BOY, GIRL:
        for style in range(1, 5):
            picture(f"capelli_{sex}_E{skin}_0{style}_btn.png", 164, 210, origin="centre", args=[sex, skin, style])(hair_style)


@picture("logo_m_f.png", 96, 72)
def boy_and_girl():
    for x, colour, body in (28, SKY, rect(-12, 0, 24, 22, 7) + rect(2, 14, 10, 20, 4).both()), (68, PINK, polygon([(-7, 0), (7, 0), (18, 25), (-18, 25)], 5) + rect(2, 14, 8, 20, 4).both()):
        figure = (body + capsule(8, 5, 19, 15, 7).both() + circle(0, -13, 12)).move(x, 31)
        yield stroke(figure, WHITE, 12)
        yield solid(figure, colour, outline=3)


@picture("logo_mondo.png", 68, 68, origin="centre")
def globe():
    land = blob((-22, -22), (-4, -20), (-2, -8), (-12, 0), (-4, 12), (-12, 24), (-20, 4), (-30, -6)) + blob((10, -22), (28, -14), (28, 10), (16, 18), (12, 0), (5, -8))
    yield fill(circle(0, 0, 33), WHITE)
    yield solid(circle(0, 0, 26), SKY, fill(land, LEAF), outline=3, glint=True)


@picture("logo-capelli.png", 110, 88, origin="centre")
def comb():
    shape = union(rect(-42, -20, 84, 17, 8), [rect(x, -10, 6.5, 29, 3.2) for x in range(-42, 42, 13)]).rotate(-14).move(0, -6)
    yield stroke(shape, WHITE, 13)
    yield solid(shape, CORAL, outline=2.5, shade=2, glint=line((-32, -13), (-8, -19)))


@picture("btn_random.png", 116, 116, origin="centre")
def dice():
    pips = union(circle(x, y, 5.5) for x, y in ((0, 0), (-14, -14), (14, -14), (-14, 14), (14, 14)))
    return button(0, 0, 52, LEAF, (rect(-27, -27, 54, 54, 12) - pips).rotate(14))
