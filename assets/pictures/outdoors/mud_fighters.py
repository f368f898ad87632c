"""The children of the mud fight: six who hide behind the scenery, and six who travel inside a walking bush."""

from kit import *
from pictures.child import BOY, GIRL, Pose, child
from pictures.child.body import SHOULDER
from pictures.child.figure import NECK

from .throwables import mud_ball

TIN = "#D9DCEB"

# The arms, the head's tilt, what is in the air, and the face.
READY = (30, 112), -4, "ball", dict(mood="cheeky", look=(0, 3))
WIND_UP = (58, 128), 7, "ball", dict(mood="half grin", eyes="wink")
RELEASE = (50, 62), -8, "swoosh", dict(mood="happy")
GLEE = (36, 24), 5, None, dict(mood="laughing", eyes="laughing")
STARTLED = (124, 124), -6, "stars", dict(mood="wow", look=(0, -10))
SPLATTERED = (52, 52), 6, "drips", dict(mood="grin", eyes="closed")


def colander():
    bowl = blob((-136, 122, 0), (-108, 50), (0, 18), (108, 50), (136, 122, 0), (0, 112))
    holes = fill(union(circle(x, y, 7) for x, y in ((-84, 84), (-42, 80), (0, 78), (42, 80), (84, 84), (-56, 52), (-18, 46), (20, 46), (58, 52))), edge(TIN))
    return solid(bowl, TIN, holes), solid(limb([(-152, 128), (0, 116), (152, 128)], 22), TIN)


def goggles():
    return [solid(limb([(-138, 130), (0, 104), (138, 130)], 24), SEA),
            [[solid(circle(x, 100, 42), SUN), solid(circle(x, 100, 28), tint(SKY, 0.3), glint=True)] for x in (-47, 47)]]


def bandana():
    band = limb([(-138, 140), (0, 108), (138, 140)], 34)
    return solid(leaf(136, 138, 190, 96, 36) + leaf(136, 138, 194, 166, 34), CORAL), solid(band, CORAL, dots(band, CREAM, 6, 34))


def leaf_crown():
    return [solid(leaf(*polar(0, 250, 140, angle), *polar(0, 250, 218, angle + 7), 44), (LEAF, mix(LEAF, SUN, 0.4))[i % 2])
            for i, angle in enumerate(range(230, 311, 20))]


def fighter(who, hat, move, legs=(3, 3)):
    """In the child's box. It throws with the arm on the picture's right."""
    arms, tilt, extra, looks = move
    sex, skin, hair, top, bottom = who
    yield child(sex, skin, hair, top=top, bottom=bottom, socks=top, pose=Pose(arms, legs), tilt=tilt, **looks)
    smudge = fill(splat(-96, 262, 20, skin + hair, droplets=2), darker(MUD, 0.3))
    drips = extra == "drips" and [solid(splat(x, y, r, r), MUD, outline=3) for x, y, r in ((92, 256, 36), (-20, 420, 40))]
    yield group(smudge, hat and hat(), drips, rotate=tilt, about=NECK)
    if extra == "ball":
        yield group(mud_ball(), at=polar(*SHOULDER, 146, 84 - arms[1]), scale=0.5)
    if extra == "swoosh":
        yield stroke(arc(*SHOULDER, 160, 160, -40, 8) + arc(*SHOULDER, 132, 132, -30, 4), WHITE, 11, 0.9)
    if extra == "stars":
        yield [solid(star(x, y, r), SUN) for x, y, r in ((-184, 120, 34), (186, 150, 28), (150, 56, 24))]


# Who, the hat, the picture's size, where the child's box starts in it, its scale, whether it is mirrored, and how far the
# page leans a child who is seen from head to foot. Each picture has the size at which it shows.
HIDING = [
    ((BOY, 1, 1, 1, 1), goggles, (162, 196), (77, 2), 0.27, False, 0),
    ((GIRL, 3, 1, 2, 2), None, (143, 329), (71, 70), 0.29, False, None),
    ((GIRL, 1, 2, 3, 1), None, (171, 230), (99, 4), 0.31, True, -4),
    ((BOY, 2, 2, 4, 3), bandana, (190, 250), (109, 10), 0.32, True, -14),
    ((BOY, 4, 3, 2, 2), colander, (315, 560), (157, 90), 0.6, True, None),
    ((GIRL, 2, 1, 1, 3), None, (342, 560), (171, 108), 0.62, False, None),
]
MOVES = READY, WIND_UP, RELEASE, GLEE, STARTLED, SPLATTERED

for kind, (who, hat, size, *placement) in enumerate(HIDING, 1):
    for number, move in enumerate(MOVES, 1):
        @picture(f"b{kind}_{number}.png", *size, density=0.65 if size[0] > 300 else 1, sheet="war_bimbi.plist", args=[who, hat, move, *placement])
        def hiding_child(who, hat, move, at, scale, mirror, lean):
            if lean is None:
                return group(clip(rect(-300, -50, 600, 600), fighter(who, hat, move)), at=at, scale=scale, mirror=mirror)
            figure = group(fighter(who, hat, move, legs=(3, 3 - 2 * lean)), mirror=mirror)
            return group(shadow(0, 686, 120, 22), figure, at=at, scale=scale)

animations("war_SheetAnimations.plist", {
    f"b{kind}_{name}": dict(frames=[f"b{kind}_{number}.png" for number in numbers], delay=delay)
    for kind in range(1, 7)
    for name, numbers, delay in (("base", [1], 0.1), ("lancio", [2, 2, 3, 4], 0.08), ("colpito", [5, 5, 6, 5, 6], 0.1))})

IN_A_BUSH = (BOY, 1, 3, 3, 1), (GIRL, 1, 1, 4, 1), (BOY, 2, 1, 1, 1), (GIRL, 4, 1, 1, 1), (BOY, 3, 1, 2, 1), (GIRL, 3, 2, 3, 1)

for kind, who in enumerate(IN_A_BUSH, 1):
    for number, move in enumerate((READY, RELEASE, GLEE, STARTLED, SPLATTERED)):
        @picture(f"bimbo{kind}_f{number}.png", 150, 156, density=1.1, sheet="bimbi_bush.plist", args=[who, move])
        def bush_child(who, move):
            return group(clip(rect(-300, -50, 600, 560), fighter(who, leaf_crown, move)), at=(75, 6), scale=0.29)

animations("bimbi_SheetAnimations.plist", {
    f"bimbo{kind}_{name}": dict(frames=[f"bimbo{kind}_f{number}.png" for number in numbers], delay=delay)
    for kind in range(1, 7)
    for name, numbers, delay in (("prelancio", [2, 0], 0.15), ("lancio", [1, 1, 2], 0.1), ("colpito", [3, 3, 4, 3, 4], 0.1))})


def walking_bush(lift, stride=0, raised=0):
    """`lift` is 0 when it sits and 36 when it stands. `raised` says which foot is in the air, by its sign."""
    yield shadow(110, 240, 78, 9)
    for side in (1, -1) if lift else ():
        x, y = 110 + side * (9 + stride), 232 - 9 * (side * raised > 0)
        leg = limb([(110 + side * 12, 190), (x, y - 4)], 15)
        yield solid(leg, CREAM, stripes(leg, CORAL, 5, 10), outline=3, shade=3)
        yield solid(blob((x + 10, y - 8, 0), (x - 8, y - 8), (x - 22, y - 1), (x - 20, y + 9), (x + 10, y + 9, 0)), SUN, outline=3, glint=True)
    green = mix(LEAF, SEA, 0.15)
    leaves = [fill(leaf(x, y - 8, x, y + 9, 9).rotate(x * 7 % 90 - 45), tint(green, 0.3))
              for x, y in ((78, 110), (118, 102), (150, 124), (52, 164), (166, 168), (84, 206), (122, 190), (146, 214), (104, 222))]
    berries = [solid(circle(x, y, 6), CORAL, outline=2, glint=True) for x, y in ((140, 150), (151, 146), (62, 192), (100, 116), (160, 194))]
    eyes = lift > 20 and [fill(cloud(90, 154, 28, 13, 9), edge(green)),
                          [[fill(ellipse(x, 154, 9, 11), WHITE), fill(circle(x - 3, 155, 5), INK)] for x in (78, 101)]]
    yield group(solid(cloud(110, 162, 70, 68, 13, 3) + rect(62, 94, 96, 60, 26), green, [leaves, berries, eyes], outline=4, glint=arc(110, 162, 58, 56, 200, 228)),
                at=(0, -lift), rotate=stride / 8, about=(110, 220))


BUSH_FRAMES = (0,), (22,), (36, 16), (40, 4, 1), (39, -9), (36, -26), (40, -18, -1), (39, 2, -1)
for number, step in enumerate(BUSH_FRAMES):
    picture(f"cesp1_f{number}.png", 220, 250, density=1.1, sheet="frame_nonna.plist", args=step)(walking_bush)

BUSH_ANIMATIONS = {"cesp_up": dict(frames=[f"cesp1_f{number}.png" for number in (0, 1, 2)], delay=0.08),
                   "cesp_walk": dict(frames=[f"cesp1_f{number}.png" for number in (2, 2, 3, 4, 5, 5, 6, 7)], delay=0.05)}
