"""The title picture that follows the maker's logo, for each shape of screen."""

from kit import *

from .child import BOY, GIRL, Pose, child
from .house.furniture import duck
from .house.outside import LAWN, closed_house, puff, tree, tuft, tulip

WIDTH = 768


def rainbow(y):
    return [stroke(arc(384, y, radius, radius, 180, 360), tint(colour, 0.4), 27)
            for radius, colour in zip(range(400, 0, -26), (CORAL, ORANGE, SUN, LEAF, SKY, PLUM))]


def landscape(height, horizon):
    yield gradient(rect(0, 0, WIDTH, horizon + 60), tint(SKY, 0.15), tint(SKY, 0.55), CREAM)
    yield rainbow(horizon + 70)
    yield [puff(x, horizon * y, size) for x, y, size in ((90, 0.1, 84), (680, 0.13, 70), (30, 0.72, 80), (740, 0.66, 76))]
    yield fill(ellipse(40, horizon + 110, 340, 150) + ellipse(740, horizon + 120, 340, 170), tint(LAWN, 0.4))
    yield fill(ellipse(384, horizon + 230, 620, 250) + rect(0, horizon + 200, WIDTH, height), LAWN)
    yield group(closed_house(), at=(384 - 384 * 0.3, horizon - 270), scale=0.3)
    yield tree(70, horizon + 50, 0.7) + tree(704, horizon + 56, 0.75, SUN, 5)


def playing(ground):
    """One child jumps in the puddle, and two friends cheer."""
    def place(drawing, x, feet, scale, rotate=0):
        stains = [fill(splat(sx, sy, size, x), MUD) for sx, sy, size in ((40, 452, 28), (-44, 530, 20))]
        return group(group(drawing, stains, at=(0, -690)), at=(x, ground + feet), scale=scale, rotate=rotate)

    yield solid(splat(384, ground + 20, 190, 4, 10, 5).scale(1.1, 0.3), MUD, glint=True)
    yield [shadow(x, ground - 24, 84) for x in (136, 636)]
    yield place(child(GIRL, 3, 2, top=3, bottom=1, socks=2, pose=Pose((40, 128)), tilt=-6, mood="happy"), 136, -22, 0.54)
    yield place(child(BOY, 1, 1, top=2, bottom=1, socks=3, pose=Pose((126, 40)), tilt=6, mood="glad"), 636, -22, 0.54)
    jumper = child(GIRL, 2, 1, top=2, bottom=3, socks=3, pose=Pose((118, 118), (18, 18)), mood="laughing", eyes="laughing")
    yield place(jumper, 384, -8, 0.6, -3)
    yield [group(solid(drop(0, 0, size), MUD, outline=3), at=(384 + dx, ground + dy), rotate=180 + dx / 3)
           for dx, dy, size in ((-128, -40, 12), (-150, -84, 8), (132, -46, 12), (152, -96, 8))]
    yield duck(520, ground + 52, 2.4)


def title_page(height):
    spare = height - 1024
    ground, horizon = height - 120 - spare * 0.2, 540 + spare * 0.55
    yield landscape(height, horizon)
    yield [tuft(x, height - y, 1.6) for x, y in ((210, 30), (600, 44), (400, 18))]
    yield [tulip(x, height - y, colour, 1.5) for x, y, colour in ((40, 30, CORAL), (92, 14, SUN), (680, 14, PINK), (732, 32, PLUM))]
    yield playing(ground)
    title = 190 + spare * 0.28
    yield [bubble(x, title + y, radius) for x, y, radius in ((66, 110, 32), (130, 170, 17), (704, 116, 36), (640, 184, 19))]
    yield lettering("Splotchly", 384, title, 130)


for shape, height in ("4_3", 1024), ("16_10", 1152), ("16_9", 1363), ("18_9", 1640):
    picture(f"splash_{shape}.jpg", WIDTH, height, density=1.2, args=[height])(title_page)
