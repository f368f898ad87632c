"""The two grandmothers who stroll through the mud fight, from right to left. Mud lands at (127, 154) of their box."""

from kit import *
from pictures.child import GIRL, face

from .mud_fighters import BUSH_ANIMATIONS

SIZE = (240, 385)
FLOOR = 326
SILVER = "#E6E2F0"
LINE = 3.5


def part(shape, colour, inside=None, **manner):
    return solid(shape, colour, inside, **{"outline": LINE, **manner})


def bun():
    """Hair is drawn on the child's head: what goes behind it, and what in front."""
    fringe = blob((-146, 206, 0), (-140, 104), (-70, 44), (0, 36), (70, 44), (140, 104), (146, 206, 0), (104, 140), (0, 92, 0), (-104, 140))
    strands = stroke(curve((8, 60), (70, 84), (122, 140)).both(), darker(SILVER, 0.25), 5)
    return ([solid(capsule(-70, 36, 110, -4, 12) + circle(112, -4, 15), CORAL, outline=8), solid(ellipse(14, 26, 60, 46), SILVER, outline=9)],
            solid(fringe, SILVER, strands, outline=9))


def sun_hat():
    curls = solid(cloud(124, 150, 26, 44, 7).both(), WHITE, outline=9)
    crown = blob((-104, 96, 0), (-84, 16), (0, -10), (84, 16), (104, 96, 0))
    return None, [curls, solid(ellipse(0, 96, 186, 34), SUN, outline=9), solid(crown, SUN, fill(rect(-110, 56, 220, 44), CORAL), outline=9),
                  daisy(-66, 62, 44, WHITE)]


def head(skin, hair, rims, **looks):
    back, front = hair()
    wrinkles = stroke((curve((46, 250), (58, 270), (54, 292)) + line((112, 208), (126, 212))).both(), darker(SKINS[skin], 0.35), 5)
    glasses = [fill(circle(58, 203, 47).both(), WHITE, 0.18), stroke(circle(58, 203, 47).both() + curve((-12, 198), (0, 192), (12, 198)), rims, 10)]
    return [back, face(GIRL, skin, **looks), wrinkles, front, glasses, solid(circle(148, 252, 13).both(), WHITE, outline=6)]


def handbag():
    """What they carry hangs from the hand at (0, 0)."""
    return [stroke(arc(0, 22, 14, 22, 180, 360), edge(CORAL), 4),
            part(polygon([(-19, 20), (19, 20), (25, 54), (-25, 54)], 9), CORAL, glint=True), part(circle(0, 27, 4), SUN, outline=2)]


def umbrella():
    canopy = blob((0, 96, 0), (-13, 30, 0), (-5, 33), (0, 26, 0), (5, 33), (13, 30, 0))
    return [stroke(curve((0, 104), (0, 0), (-2, -16), (-14, -16), (-16, -6)), edge(WOOD), 5), part(canopy, PLUM, stripes(canopy, CREAM, 5, 16, 30))]


# The skin, the hair, the glasses, the dress, the cardigan and what she carries.
GRANDMOTHERS = {1: (1, bun, SEA, PLUM, PINK, handbag), 2: (2, sun_hat, CORAL, ORANGE, SEA, umbrella)}


def legs(skin, stride, raised):
    for side in 1, -1:
        x, y = 122 + side * stride, FLOOR - 10 - 9 * (side * raised > 0)
        yield part(limb([(122 + side * stride / 3, 250), (x, y - 2)], 21, 15), mix(SKINS[skin], CREAM, 0.4))
        yield part(blob((x + 11, y - 7, 0), (x - 8, y - 6), (x - 25, y), (x - 23, y + 10), (x + 11, y + 10, 0)), darker(CORAL, 0.4), glint=True)


def arm(shoulder, hand, skin, sleeve):
    elbow = between(shoulder, hand)
    return [part(circle(*hand, 11), SKINS[skin]), part(limb([shoulder, (elbow[0], elbow[1] + 7), between(shoulder, hand, 0.82)], 24, 19), sleeve)]


def torso(dress, cardigan):
    skirt = symmetric((120, 170), (164, 176), (184, 226), (188, 268, 0), (120, 280), x=120)
    yield part(union(circle(x, 280 - (x - 120) ** 2 / 380, 8) for x in range(60, 182, 12)), WHITE, shade=2)
    yield part(skirt, dress, repeat(skirt, daisy(0, 0, 7), 30, 24))
    top = symmetric((120, 108), (152, 116), (170, 156), (170, 198), (120, 208), x=120)
    buttons = [stroke(curve((114, 120), (108, 160), (110, 210)), edge(cardigan), 2.5), [fill(circle(117, y, 3.5), CREAM) for y in (156, 174, 192)]]
    yield part(top, cardigan, buttons, glint=curve((82, 166), (85, 148), (92, 134)))
    yield [part(circle(*polar(117, 112, 27, angle), 4.5), WHITE, outline=1.5, shade=1) for angle in range(20, 170, 20)]


def grandmother(kind, stride, raised, fury):
    """`fury` is 0 on a stroll, 1 in the moment of surprise and 2 when she shakes her fist."""
    skin, hair, rims, dress, cardigan, carried = GRANDMOTHERS[kind]
    front, back, swing = (((44 - stride / 7, 166), (178 + stride / 3, 186), 6 + stride * 0.3), ((38, 96), (204, 96), 12), ((42, 108), (196, 80), 165))[fury]
    looks = (dict(mood="calm", look=(-10, 2)), dict(mood="wow", look=(0, 8)), dict(mood="cross"))[fury]
    steam = fury == 2 and [part(cloud(x, y, r, r * 0.7, 6), WHITE, outline=2) for x, y, r in ((176, 42, 9), (194, 24, 12))]
    yield shadow(120, FLOOR, 66, 9), legs(skin, stride, raised)
    yield group(arm((94, 132), front, skin, cardigan), torso(dress, cardigan), group(carried(), at=front, rotate=swing),
                part(circle(*front, 10), SKINS[skin], outline=2.5),
                arm((152, 132), back, skin, cardigan), group(head(skin, hair, rims, **looks), at=(116, 17), scale=0.32), steam,
                at=(0, -3 * abs(raised)), rotate=stride / 14 * (not fury), about=(120, 280))


STEPS = (22, 0, 0), (4, 1, 0), (-22, 0, 0), (-4, -1, 0), (16, 0, 1), (20, -1, 2)
for kind in GRANDMOTHERS:
    for number, step in enumerate(STEPS):
        picture(f"nonna{kind}_f{number}.png", *SIZE, density=1, sheet="frame_nonna.plist", args=[kind, *step])(grandmother)

animations("frame_SheetAnimations.plist", BUSH_ANIMATIONS | {
    f"nonna{kind}_{name}": dict(frames=[f"nonna{kind}_f{number}.png" for number in numbers], delay=delay)
    for kind in GRANDMOTHERS for name, numbers, delay in (("walk", [0, 0, 1, 1, 2, 2, 3, 3], 0.07), ("angry", [4, 5], 1))})
