"""The three bottles, the warning signs of the third, and the muddy shirt that the hint carries."""

from kit import *

WIDTH, HEIGHT = 116, 176
GREEN, ROSE, NAVY = "#8AD068", "#FF9FE0", "#5667DB"


def neck(x, top, colour, cap, is_open):
    """`x` is where the game takes the spout to be."""
    if is_open:
        yield solid(rect(x - 12, 6, 24, top, 4), tint(colour, 0.5), [stroke(line((x - 12, y + 2), (x + 12, y)), colour, 2.5) for y in (18, 26)],
                    outline=3.5, shade=2)
        yield solid(ellipse(x, 8, 13, 4.5), darker(colour, 0.3), outline=3, ink=edge(tint(colour, 0.5)), shade=0)
    else:
        yield solid(rect(x - 12, 20, 24, top, 4), colour, shade=2)
        yield solid(rect(x - 20, 6, 40, 27, (11, 11, 4, 4)), cap, [stroke(line((x + dx, 14), (x + dx, 27)), darker(cap, 0.3), 2.2)
                                                                 for dx in (-10, 0, 10)], outline=4)


def meadow(is_open):
    yield neck(58, 44, GREEN, SUN, is_open)
    body = symmetric((58, 40), (78, 44), (102, 84), (107, 140), (94, 169), (58, 171), x=58)
    label = [fill(wave(0, WIDTH, 152, 8, 3, bottom=HEIGHT), darker(GREEN, 0.14)), fill(circle(58, 112, 33), CREAM),
             fill(leaf(58, 126, 36, 124, 11) + leaf(58, 126, 80, 124, 11), GREEN), daisy(58, 108, 22, ORANGE)]
    yield solid(body, GREEN, label, glint=curve((22, 100), (27, 78), (38, 60)))


def softener(is_open):
    yield neck(52, 44, ROSE, PLUM, is_open)
    jug = blob((34, 44), (72, 42), (102, 56), (108, 110), (107, 156), (92, 171), (24, 171), (9, 154), (11, 90))
    grip = ellipse(86, 80, 9.5, 19).rotate(-10)
    label = [fill(cloud(52, 126, 29, 24, 9), CREAM), fill(heart(52, 127, 20), CORAL), fill(circle(93, 140, 5) + circle(90, 155, 3), CREAM)]
    yield solid(jug - grip, ROSE, label, glint=curve((20, 96), (25, 75), (35, 60)))


def bleach(is_open):
    """Leaves room for the sign, 106 points down."""
    yield neck(64, 48, NAVY, CORAL, is_open)
    body = polygon([(48, 44), (80, 44), (104, 68), (104, 171), (12, 171), (12, 72)], [4, 4, 14, 16, 16, 16])
    band = (0, 146, WIDTH, 15)
    yield solid(body, NAVY, [fill(rect(*band), SUN), stripes(band, INK, 7, 18, angle=-50)], glint=curve((21, 100), (22, 78), (38, 63)))


for number, bottle in enumerate((meadow, softener, bleach), 1):
    for state in "aperto", "chiuso":
        picture(f"detersivo{number}_{state}_WashPage.png", WIDTH, HEIGHT, args=[state == "aperto"])(bottle)


def sign(number):
    return picture(f"simbolo_tossico_{number}.png", 64, 64, origin="centre", density=2.5)


def crosses(y, apart, size):
    return union(line((x - size, y - size), (x + size, y + size)) + line((x - size, y + size), (x + size, y - size)) for x in (-apart, apart))


@sign(1)
def yuck_face():
    yield solid(circle(0, 0, 28), "#C5E35A", outline=3), stroke(crosses(-8, 11, 4), INK, 3.2)
    yield solid(rect(-3, 9, 14, 15, (0, 0, 7, 7)), CORAL, outline=1.8, shade=0), stroke(curve((-14, 13), (-4, 8), (6, 8), (15, 12)), INK, 3.2)


@sign(2)
def warning_triangle():
    yield solid(polygon([(0, -33), (33, 26), (-33, 26)], 11), SUN, outline=3)
    yield fill(limb([(0, -12), (0, 5)], 9, 6) + circle(0, 16, 4.2), INK)


@sign(3)
def little_skull():
    yield solid(circle(0, 0, 28), CORAL, outline=3)
    bone = capsule(-17, 0, 17, 0, 5) + union(circle(x, y, 3.6) for x in (-19, 19) for y in (-2.6, 2.6))
    yield fill(union(bone.rotate(angle).move(0, 3) for angle in (-35, 35)), CREAM)
    yield solid(ellipse(0, -5, 15, 13.5) + rect(-8, 2, 16, 13, 4), WHITE, outline=1.8, ink=edge(CORAL), shade=0)
    yield fill(circle(6, -4, 4).both(), INK), stroke(line((2.6, 10), (2.6, 14)).both(), INK, 1.6)


@picture("hintDragobject_sporco.png", 150, 140, origin="centre")
def muddy_shirt():
    shirt = symmetric((0, -44), (20, -56, 0), (44, -48), (68, -16, 0), (48, 2, 0), (39, -10, 0), (42, 58, 0), (0, 62))
    yield solid(shirt, SKY, [stroke(curve((-20, -55), (0, -40), (20, -55)), tint(SKY), 11), fill(star(0, 0, 22), CREAM),
                             [fill(splat(*place, seed=seed), MUD) for seed, place in enumerate(((18, 32, 19), (-24, 8, 13), (40, -28, 10)))]])
