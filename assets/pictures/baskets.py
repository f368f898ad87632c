"""The laundry baskets and the clothes in them.

A basket is two pictures of one size: all of it, and its front alone, which the game lays over the pile. A pile is
centred on its basket and shows only where the basket is opaque, so the baskets are seen from above and have high backs.
"""

from kit import *

# Clothes, each drawn round (0, 0) and about 70 points wide.

SEAM = 3.4


def shirt(colour):
    body = symmetric((0, -20), (11, -26, 0), (26, -21), (40, -4, 0), (29, 7, 0), (23, 0, 0), (25, 36, 0), (0, 38))
    return solid(body, colour, [fill(star(0, 4, 13), CREAM), stroke(curve((-11, -25), (0, -17), (11, -25)), tint(colour), 6)],
                 outline=SEAM)


def sock(colour):
    shape = limb([(-6, -26), (-6, 4), (-1, 17), (15, 21)], 19)
    return solid(shape, CREAM, [stripes((-30, -40, 60, 42), colour, 6), fill(circle(24, 22, 12), colour),
                                fill(circle(-16, 19, 11), colour)], outline=SEAM)


def shorts(colour):
    shape = polygon([(-24, -22), (24, -22), (32, 26), (5, 30), (0, 2), (-5, 30), (-32, 26)], 5)
    return solid(shape, colour, [fill(rect(-40, -30, 80, 17), tint(colour, 0.45)), fill(circle(0, -17, 3), CREAM),
                                 stroke(curve((-25, -1), (-15, -4), (-13, -12)).both(), darker(colour, 0.4), 2.2)],
                 outline=SEAM)


def bundle(colour, spotted=False):
    shape = blob((-38, 8), (-30, -14), (-10, -20), (6, -25), (28, -17), (39, 4), (30, 30), (-26, 32))
    pattern = dots(shape, CREAM, 3.4, 17) if spotted else stripes(shape, tint(colour, 0.55), 6, 15, angle=-20)
    return solid(shape, colour, [pattern, stroke(curve((-20, -4), (-4, -8), (8, -1)), edge(colour), 2.2, 0.6)], outline=SEAM)


def heap(top, legs, foot, left, right):
    """132 points wide; its foot, below y = 20, is hidden by the basket's front."""
    yield group(shorts(legs), at=(22, -30), rotate=158, scale=0.92)
    yield group(sock(foot), at=(-36, -30), rotate=150, scale=0.9)
    yield group(bundle(left, spotted=True), at=(-31, 6), rotate=-8, scale=0.8)
    yield group(bundle(right), at=(31, 6), rotate=10, scale=0.8)
    yield group(shirt(top), at=(-2, -7), rotate=-12, scale=0.9)


def pile(name, density=2.2):
    return picture(name, 132, 140, origin="centre", density=density)


def mud(*places):
    return [fill(splat(x, y, radius, seed=i + 2, droplets=1), MUD, 0.9) for i, (x, y, radius) in enumerate(places)]


@pile("vestiti_BedroomPage.png")
def muddy_pile():
    yield group(heap(LEAF, SKY, CORAL, PLUM, SUN), mud((10, -12, 9), (27, -42, 8), (-44, 0, 7), (45, 2, 6)), at=(0, -5))


@pile("cestaVestiti_WashPage.png")
def jumbled_pile():
    """Also lies in the basket of dry clothes, so it shows no mud."""
    yield group(heap(CORAL, SEA, PLUM, SUN, LEAF), at=(0, -5))


@pile("cestaVestiti_DryPage.png")
def wet_pile():
    yield group(tinted("#5C8FC9", 0.16, heap(SUN, PLUM, CORAL, PINK, SEA)), at=(0, -5))
    for x, y, radius in (-50, -12, 4.5), (48, -14, 5), (15, -8, 4), (-13, -38, 4), (-22, 4, 3.5):
        yield solid(drop(x, y, radius), tint(SKY, 0.6), outline=1.6, ink=darker(SKY, 0.3), shade=0)


@picture("vestiti_IronPage.png", 288, 260, origin=(-144, -114))
def creased_pile():
    yield group(bundle(PINK), at=(-4, -62), scale=1.35, rotate=-6)
    yield group(sock(SEA), at=(84, -50), scale=1.2, rotate=205, mirror=True)
    yield group(shorts(SKY), at=(-70, -48), scale=1.35, rotate=205)
    yield group(bundle(PLUM, spotted=True), at=(88, -2), scale=1.25, rotate=12)
    yield group(bundle(LEAF), at=(-88, 0), scale=1.25, rotate=-10)
    yield group(bundle(CORAL, spotted=True), at=(-26, 12), scale=1.3)
    yield group(shirt(SUN), at=(26, -22), scale=1.55, rotate=14)
    for x, y, colour in (2, -34, SUN), (44, 6, SUN), (-78, -58, SKY), (-8, -80, PINK):
        yield stroke(line((x - 10, y + 2), (x - 3, y - 4), (x + 3, y + 3), (x + 11, y - 3)), edge(colour), 2.6, 0.55)


@picture("textureTrasparente.png", 8, 8, density=1)
def nothing():
    return []


# Baskets.

class Basket:
    """A round basket `width` by `height`, whose opening is centred `mouth` from the top and is 2 * `depth` deep."""

    def __init__(self, width, height, mouth, depth, colour, rim_colour):
        self.width, self.height, self.mouth, self.depth = width, height, mouth, depth
        self.colour, self.rim_colour = colour, rim_colour
        self.cx, self.rx = width / 2, width / 2 - 17

    def level(self, t):
        """Half the width of the wall and its height at the sides, from the rim (t = 0) to the foot (t = 1)."""
        foot = self.height - 14 - self.depth * 0.55
        return self.rx * (1 - 0.2 * t * t), self.mouth + (foot - self.mouth) * t, self.depth * (1 - 0.45 * t)

    def on_wall(self, t, angle):
        rx, y, ry = self.level(t)
        dx, dy = polar(0, 0, 1, angle)
        return self.cx + dx * rx, y + dy * ry

    def wall(self):
        top = [self.on_wall(0, angle) for angle in range(160, 0, -20)]
        foot = [self.on_wall(1, angle) for angle in range(20, 180, 20)]
        return blob((*self.on_wall(0, 180), 0), *top, (*self.on_wall(0, 0), 0), self.on_wall(0.5, 0), self.on_wall(0.9, 0),
                    *foot, self.on_wall(0.9, 180), self.on_wall(0.5, 180))

    def rim(self):
        return ellipse(self.cx, self.mouth, self.rx + 9, self.depth + 9) - self.opening()

    def opening(self):
        return ellipse(self.cx, self.mouth, self.rx - 8, self.depth - 8)

    def weave(self, rows=4):
        """Staggered strands of wicker."""
        yield fill(self.wall(), darker(self.colour, 0.3))
        for row in range(rows + 1):
            for angle in range(-12 * (row % 2), 190, 24):
                strand = curve(*[self.on_wall((row + 0.35) / rows * 0.93, angle + step) for step in (3.5, 12, 20.5)])
                thickness = (self.on_wall(1, 90)[1] - self.on_wall(0, 90)[1]) / rows * 0.8
                yield stroke(strand, tint(self.colour, 0.2 * ((angle // 24 + row) % 2)), thickness)

    def holes(self):
        for t in 0.36, 0.72:
            for angle in range(30, 160, 20):
                x, y = self.on_wall(t, angle)
                yield fill(ellipse(x, y, 8 * polar(0, 0, 1, angle)[1], 8.5), darker(self.colour, 0.5))

    def behind(self):
        """What stands above the opening."""

    def surface(self):
        return self.weave()

    def rim_pattern(self):
        return None

    def ornament(self):
        """What is fixed to the front."""

    def draw_rim(self):
        return solid(self.rim(), self.rim_colour, self.rim_pattern(), shade=4, glint=arc(
            self.cx, self.mouth, self.rx + 1, self.depth + 1, 125, 158))

    def front(self):
        near_half = rect(0, self.mouth, self.width, self.height)
        yield clip(near_half, solid(self.wall(), self.colour, self.surface()), self.draw_rim())
        yield self.ornament()

    def whole(self):
        yield shadow(self.cx, self.height - 20, self.rx * 0.98, 18)
        yield self.behind()
        yield fill(ellipse(self.cx, self.mouth, self.rx, self.depth), darker(self.colour, 0.34))
        yield clip(self.opening(), fill(self.opening().move(0, self.depth * 0.75), darker(self.colour, 0.58)))
        yield self.draw_rim()
        yield self.front()

    def register(self, whole, front):
        picture(whole, self.width, self.height)(self.whole)
        picture(front, self.width, self.height)(self.front)


class Hamper(Basket):
    """Wicker, with a checked lining and its lid thrown open."""

    def behind(self):
        lid = ellipse(self.cx, 62, self.rx - 2, 55)
        yield solid(lid, self.colour, [stroke(lid.scale(size), darker(self.colour, 0.3), 3) for size in (0.84, 0.66, 0.48)])

    def rim_pattern(self):
        return gingham(self.rim(), CORAL, 8)

    def ornament(self):
        x, y = self.cx, self.mouth + self.depth + 6
        yield solid(blob((x, y, 0), (x + 20, y - 13), (x + 28, y), (x + 20, y + 13)).both(x), CORAL, outline=3.5)
        yield solid(circle(x, y, 7), CORAL, outline=3.5)


class Tub(Basket):
    """Plastic, with a grip in its raised back."""

    def behind(self):
        back = ellipse(self.cx, self.mouth - 22, self.rx * 0.84, self.mouth - 29)
        yield solid(back, self.rim_colour, fill(rect(self.cx - 28, 17, 56, 13, 6.5), darker(self.colour, 0.5)), glint=True)

    def surface(self):
        return self.holes()


class Wicker(Basket):
    """With a twisted rim and a cloth tucked in at the back."""

    def behind(self):
        cloth = cloud(self.cx, self.mouth - 24, self.rx * 0.8, self.mouth - 45, bumps=17, bulge=0.4)
        yield solid(cloth, CREAM, gingham(cloth, SKY, 11))

    def rim_pattern(self):
        for angle in range(0, 360, 9):
            (x0, y0), (x1, y1) = polar(0, 0, 1, angle), polar(0, 0, 1, angle + 7)
            yield stroke(line((self.cx + x0 * (self.rx - 9), self.mouth + y0 * (self.depth - 9)),
                              (self.cx + x1 * (self.rx + 10), self.mouth + y1 * (self.depth + 10))), darker(self.colour, 0.3), 3)

    def ornament(self):
        x, y = self.on_wall(0.48, 90)
        yield solid(flower(x, y, self.width * 0.075), CREAM, outline=3.5)
        yield fill(circle(x, y, self.width * 0.024), SUN)


class BigWicker(Wicker):
    """Its pile is not clipped, so it needs no back."""

    def behind(self):
        return None


Hamper(210, 215, 96, 27, WOOD, CREAM).register("cesto_BedroomPage.png", "cestoTop_BedroomPage.png")
Tub(269, 240, 100, 39, SKY, tint(SKY, 0.35)).register("cestaBase_WashPage.png", "cestaTop_WashPage.png")
Wicker(269, 240, 100, 39, WOOD, tint(WOOD, 0.3)).register("cestaBase_DryPage.png", "cestaTop_DryPage.png")
BigWicker(384, 340, 128, 62, WOOD, tint(WOOD, 0.3)).register("cesta_big.png", "cesta_big_top.png")
