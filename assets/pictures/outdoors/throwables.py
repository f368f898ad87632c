"""The nine things to throw, the stains they leave on the child, and their splats on the screen."""

import math
import random

from kit import *

SHEET = "park_UntitledSheet.plist"
BOLD = 6
CHOCOLATE = "#7B4A35"
TOMATO = "#F5524C"
EARTH = "#B07F4F"
PAINT = "#3FA9F0"
MINT = "#8FE3C8"
BERRY = "#C79BF2"


def thing(shape, colour, inside=None, **manner):
    """These are mostly seen smaller than they are drawn, so their outline is bolder."""
    return solid(shape, colour, inside, **{"outline": BOLD, **manner})


def sprinkles(spots, size=1):
    return [fill(capsule(x - 5 * size, y, x + 5 * size, y, 5 * size).rotate(i * 67), (SUN, WHITE, SKY, LEAF, PLUM)[i % 5])
            for i, (x, y) in enumerate(spots)]


def cherry(x, y, radius=15):
    return [stroke(curve((x, y), (x + 4, y - radius * 1.4), (x + radius, y - radius * 1.9)), edge(LEAF), radius * 0.3),
            solid(circle(x, y, radius), TOMATO, glint=True)]


def ice_cream():
    cone = polygon([(-44, -4), (44, -4), (0, 100)], [4, 4, 16])
    yield thing(cone, "#F2BE72", [stripes(cone, WOOD, 4, 22, angle) for angle in (50, -50)])
    frill = union(circle(x, y, 16) for x, y in ((-42, -6), (-21, 1), (1, 3), (22, 1), (42, -6)))
    yield thing(union(circle(0, -41, 50), frill, capsule(22, 0, 22, 24, 15)), PINK,
                sprinkles([(-4, -72), (20, -60), (-14, -44), (30, -34), (6, -30), (-32, -20), (-8, -10)]), glint=arc(0, -41, 38, 38, 195, 240))


def cake():
    sponge = rect(-80, -22, 160, 98, (20, 20, 26, 26))
    yield thing(sponge, CHOCOLATE, [stroke(wave(-84, 84, 44, 4, 5), CREAM, 13), stroke(wave(-84, 84, 53, 4, 5), CORAL, 5)])
    drips = union(capsule(x, -14, x, y, 28) for x, y in ((-70, 6), (-42, 0), (-14, 14), (14, 2), (42, 12), (70, 0)))
    yield thing(ellipse(0, -22, 84, 24) + drips, CREAM, sprinkles([(-44, -12), (-12, 6), (16, -10), (44, 4), (66, -16)]), shade=5)
    yield [thing(drop(x, -38, 14), PINK, outline=4.5) for x in (-52, 52)]
    yield thing(cloud(0, -40, 18, 6, 6), WHITE, outline=4.5)
    yield cherry(0, -62, 16)


def tomato():
    fruit = symmetric((0, -54), (38, -62), (76, -34), (86, 14), (58, 64), (0, 80))
    ribs = stroke(curve((22, -50), (46, -24), (52, 6)), darker(TOMATO), 4)
    yield thing(fruit, TOMATO, ribs, glint=arc(0, 12, 68, 56, 165, 215))
    sepals = union(leaf(0, -52, x, y, 22) for x, y in ((-52, -56), (-34, -22), (4, -14), (38, -26), (52, -60)))
    yield thing(sepals + limb([(0, -52), (2, -72), (14, -86)], 14), LEAF, outline=5, shade=4)


def marker():
    pen = [thing(polygon([(-12, 56), (12, 56), (5, 100), (-7, 94)], 5), darker(PLUM, 0.5), shade=0),
           thing(polygon([(-25, 36), (25, 36), (16, 68), (-16, 68)], 6), CREAM),
           thing(rect(-19, -102, 38, 30, 10), CREAM),
           thing(rect(-30, -82, 60, 126, 16), PLUM, [fill(rect(-32, -50, 64, 58), CREAM), fill(star(0, -20, 21), PLUM)],
                 glint=line((-17, -70), (-17, -58)))]
    return group(pen, rotate=42)


def clod():
    blades = union(leaf(x, -34, x + lean, -top, 17) for x, lean, top in ((-30, -26, 72), (-18, -8, 86), (-4, 6, 78), (10, 22, 70)))
    yield thing(blades, LEAF, outline=5, shade=3)
    lump = blob((-80, 4), (-62, -34), (-20, -46), (28, -48), (64, -28), (84, 12), (68, 50), (34, 62), (6, 78), (-34, 66), (-68, 48))
    turf = cloud(-4, -46, 70, 20, 12, 2)
    crumbs = fill(union(circle(x, y, r) for x, y, r in ((-50, 12, 5), (-8, 8, 4), (14, 52, 6), (56, 8, 5), (-22, 54, 4))), darker(EARTH, 0.5))
    pebbles = [solid(ellipse(x, y, r, r * 0.72).rotate(x), "#E4D3DC", outline=0, shade=3) for x, y, r in ((-36, 34, 13), (32, 24, 15))]
    yield thing(lump, EARTH, [fill(turf, LEAF), crumbs, pebbles])
    yield stroke(line((44, -40), (50, -62)), edge(LEAF), 5), daisy(52, -68, 19, WHITE)


def egg():
    freckles = fill(union(circle(x, y, r) for x, y, r in ((26, -20, 5), (40, 10, 4), (14, 14, 3.5), (-24, 48, 5), (22, 50, 4))), WOOD, 0.5)
    crack = stroke(line((-72, 12), (-48, 2), (-36, 20), (-20, 4), (-10, 14)), edge(CREAM), 4)
    shell = path("M0 -88C40 -88 68 -24 68 20C68 62 38 88 0 88C-38 88 -68 62 -68 20C-68 -24 -40 -88 0 -88Z")
    return group(thing(shell, "#FFF0D6", [freckles, crack], glint=curve((-40, -24), (-30, -50), (-14, -66))), rotate=14)


def mud_ball():
    drips = union(capsule(x, 30, x, y, w) for x, y, w in ((-42, 62, 26), (-6, 78, 26), (36, 66, 24)))
    swirls = [fill(cloud(x, y, r, r * 0.7, 6, r), tint(MUD, 0.1)) for x, y, r in ((22, -26, 14), (-24, 12, 16), (32, 22, 9))]
    specks = fill(circle(6, -52, 6) + circle(-52, 8, 5) + circle(50, -8, 5) + circle(-2, 38, 5), tint(MUD, 0.3))
    yield thing(cloud(0, -10, 68, 60, 9, 4, 0.62) + drips, MUD, [swirls, specks], glint=arc(0, -10, 54, 48, 205, 245))
    yield [thing(circle(*spot), MUD, outline=5) for spot in ((80, -68, 9), (-82, 62, 7))]


def paint_pot():
    yield stroke(arc(0, -30, 70, 58, 180, 360), edge(WHITE), 8)
    tin = path("M-66 -38L66 -38L58 68C40 92 -40 92 -58 68Z")
    label = [fill(path("M-70 2Q0 26 70 2L70 52Q0 78 -70 52Z"), SUN), fill(splat(18, 40, 17, 3, 6, 0), PAINT)]
    yield thing(tin, "#E9E6F4", label)
    yield thing(ellipse(0, -38, 70, 21), WHITE, shade=0)
    spill = union(ellipse(0, -38, 56, 13), rect(-48, -36, 56, 30, 12), capsule(-37, -30, -37, 26, 22), capsule(-5, -30, -5, 4, 22))
    yield thing(spill, PAINT, outline=4, shade=4, glint=line((-40, -14), (-40, 12)))


def milkshake():
    straw = limb([(10, -30), (24, -72), (32, -84), (56, -86)], 13)
    yield thing(straw, WHITE, stripes(straw, CORAL, 7, 15, 40), outline=4.5, shade=0)
    yield thing(cloud(0, -36, 34, 17, 8), WHITE, sprinkles([(-22, -40), (4, -48), (24, -38)]), outline=5)
    cup = polygon([(-50, -20), (50, -20), (36, 92), (-36, 92)], [2, 2, 16, 16])
    yield thing(cup, BERRY, [fill(circle(0, 38, 26), CREAM), fill(heart(0, 39, 16), CORAL)], glint=line((-36, 6), (-32, 40)))
    yield thing(rect(-57, -28, 114, 20, 10), MINT)
    yield cherry(-12, -64, 12)


# A mess is drawn round (0, 0) within a radius of 50. `bits` are spots in it for seeds, crumbs and the like.

def seeds(bits):
    yield [fill(drop(x, y, 1.8).rotate(i * 77), "#FFE7A0") for i, (x, y) in enumerate(bits[2:])]
    yield solid(star(0, 0, 13, inner=0.42), LEAF, outline=1, shade=1.5)


def crumbs(*colours):
    return lambda bits: [solid(cloud(x, y, 2.6, 2, 5, i + 1), colours[i % len(colours)], outline=0, shade=1) for i, (x, y) in enumerate(bits)]


def bubbles(bits):
    return [stroke(circle(x, y, 1.6 + i % 3), WHITE, 1, 0.65) for i, (x, y) in enumerate(bits)]


def hundreds_and_thousands(bits):
    return sprinkles(bits, 0.5)


def yolk(_):
    return solid(blob((-16, -2), (-4, -16), (13, -11), (17, 6), (3, 16), (-11, 12)), "#FFBE2E", outline=1.2, shade=2.5, glint=True)


def icing(bits):
    return [solid(splat(-2, -2, 21, 6, 6, 0), CREAM, outline=0, shade=2), sprinkles(bits, 0.45), solid(circle(2, -2, 6), TOMATO, outline=0, shade=1.5)]


def grit(bits):
    return [crumbs(MUD, "#E4D3DC", tint(EARTH, 0.35))(bits), fill(leaf(-6, 2, 6, -8, 4) + leaf(8, 18, 19, 14, 3.5), LEAF)]


def slop(bits):
    yield fill(splat(3, 3, 20, 7, 6, 0), mix(MUD, INK, 0.14))
    for i, (x, y) in enumerate(bits):
        radius = 1.2 + i * 2 % 3
        yield solid(circle(x, y, radius), tint(MUD, 0.14), outline=0, shade=radius / 4), fill(circle(x - radius / 3, y - radius / 3, radius / 4), WHITE, 0.5)


def bits_of(seed, count=11):
    chance = random.Random(seed)
    return [polar(0, 0, 25 * math.sqrt((i + 0.6) / count), i * 137.5 + chance.uniform(0, 25) + seed * 40) for i in range(count)]


def scribble(variant, width):
    if variant == 1:
        path_ = curve(*[(-31 + i * 2.6 + 13 * math.cos(i * 1.25), 26 * math.sin(i * 1.25) + 10 - i * 0.8) for i in range(25)])
    else:
        path_ = curve(*[polar(0, 0, 3 + i * 1.55, i * 45) for i in range(26)])
    return [stroke(path_, edge(PLUM), width * 1.3), stroke(path_, PLUM, width), stroke(path_.move(-width / 6, -width / 6), WHITE, width / 5, 0.35)]


def stain(colour, garnish, seed):
    return group(solid(splat(0, 0, 36, seed, 6 + seed % 3) + circle(0, 0, 25), colour, garnish(bits_of(seed, 7)), outline=1.8, shade=3))


def screen_splat(colour, garnish, seed):
    """The window shows the upper three quarters; the drips run on below."""
    chance = random.Random(seed)
    lengths = chance.sample((44, 52, 62, 74), 3)
    drips = [limb([(x, 10), (x + 0.3, (10 + end) / 2), (x, end)], 7, 9.5) for x, end in zip((-19, 1, 20), lengths)]
    lobes = [limb([polar(0, 0, reach * share, angle) for share in (0.4, 0.7, 1)], 9, chance.uniform(10, 15))
             for angle, reach in ((angle + chance.uniform(-7, 7), chance.uniform(32, 41)) for angle in range(150, 400, 34))]
    drops = [circle(*polar(0, 0, 46, angle), chance.uniform(1.4, 2.8)) for angle in range(167, 390, 68)]
    yield solid(union(cloud(0, 0, 29, 29, 11, seed, 0.4), lobes, drips, drops), colour, garnish(bits_of(seed)), outline=0.55, shade=1.6)
    yield stroke(arc(0, 0, 27, 27, 200, 232), WHITE, 1.8, 0.55), fill(circle(*polar(0, 0, 27, 241), 1), WHITE, 0.55)


THINGS = {
    "gelato": (ice_cream, PINK, hundreds_and_thousands),
    "torta": (cake, CHOCOLATE, icing),
    "pomodoro": (tomato, mix(TOMATO, ORANGE, 0.4), seeds),
    "pennarello": (marker, None, None),
    "terra": (clod, EARTH, grit),
    "uovo": (egg, "#FFFDF5", yolk),
    "fango": (mud_ball, MUD, slop),
    "vernice": (paint_pot, PAINT, bubbles),
    "milkshake": (milkshake, BERRY, bubbles),
}

for number, (name, (draw, colour, garnish)) in enumerate(THINGS.items()):
    picture(f"{name}.png", 200, 200, origin="centre", density=1.25, sheet=SHEET)(draw)
    for variant in 1, 2:
        mess = [colour, garnish, 2 * number + variant]

        @picture(f"{name}_{variant}.png", 100, 100, origin="centre", density=1.25, sheet=SHEET, args=[variant, mess])
        def on_the_child(variant, mess):
            return stain(*mess) if mess[0] else scribble(variant, 6)

        @picture(f"{name}_HD_{variant}.png", 100, 136, origin=(-50, -50), density=7, args=[variant, mess])
        def on_the_screen(variant, mess):
            return screen_splat(*mess) if mess[0] else scribble(variant, 6.5)
