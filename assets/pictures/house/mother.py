"""The mother: small in the laundry, and large when she leans in to scold. She is cross in a comic way, never frightening."""

from kit import *

from .furniture import SHEET

HAIR = {1: "#C9743A", 2: "#3F2A36", 3: "#3D3650", 4: "#64402C"}
EYES = {1: "#4D9BDB", 2: "#5A3626", 3: "#4A3030", 4: "#5E9B4A"}
DRESS = {1: SEA, 2: ORANGE, 3: CORAL, 4: PLUM}
LIPS = "#D9506A"
NECK = (0, -560)
HIPS = (0, -330)


def back_hair(etnia):
    return {
        1: circle(0, -142, 52) + cloud(0, -6, 116, 104, 9, 0, 0.3),
        2: cloud(0, -46, 130, 122, 14),
        3: circle(0, -140, 48) + rect(-130, -118, 260, 226, (120, 120, 50, 50)),
        4: cloud(0, 4, 124, 126, 10, 0, 0.42) + circle(0, -134, 42),
    }[etnia]


def fringe(etnia):
    return {
        1: path("M-118 0C-130 -90 -70 -124 0 -124C70 -124 130 -90 118 0C104 -30 70 -44 44 -78C10 -46 -80 -56 -118 0Z"),
        2: path("M-116 -14C-120 -90 -70 -124 0 -124C70 -124 120 -90 116 -14C96 -60 54 -78 0 -78C-54 -78 -96 -60 -116 -14Z"),
        3: path("M-120 14C-132 -90 -70 -124 0 -124C70 -124 132 -90 120 14C104 -40 30 -50 0 -92C-30 -50 -104 -40 -120 14Z"),
        4: path("M-118 6C-130 -90 -70 -124 0 -124C70 -124 130 -90 118 6C84 -54 -6 -46 -40 -82C-66 -48 -104 -36 -118 6Z"),
    }[etnia]


def eyes(etnia, mood, pen):
    ink = edge(HAIR[etnia])
    if mood == "scolding":
        return stroke(line((68, -6), (30, 8), (68, 18)).both(), ink, pen * 1.6)
    gaze = 6 if mood == "cross" else 0
    drawing = []
    for x in (-47, 47):
        iris = [fill(circle(x + gaze, 7, 17), EYES[etnia]), fill(circle(x + gaze, 7, 10), "#241824"), fill(circle(x + gaze - 6, 1, 5.5), WHITE)]
        lid = fill(polygon([(x * 0.3, -2), (x * 1.7, -22), (x * 1.7, -40), (x * 0.3, -40)]), darker(SKINS[etnia])) if mood == "cross" else None
        drawing += [solid(ellipse(x, 4, 24, 26), WHITE, [iris, lid], outline=3, shade=0, ink=ink)]
    return [drawing, stroke(line((68, -10), (80, -18)).both(), ink, pen * 0.9)]


def mouth(mood, pen):
    if mood == "calm":
        return stroke(curve((-28, 62), (0, 78), (28, 62)), LIPS, pen + 3)
    if mood == "cross":
        return stroke(curve((-24, 76), (2, 64), (26, 74)), LIPS, pen + 6)
    return solid(blob((-32, 82), (-22, 54), (22, 54), (32, 82), (0, 92)), "#8E3550",
                 [fill(ellipse(0, 92, 22, 15), CORAL), fill(rect(-30, 46, 60, 15), WHITE)], outline=pen, shade=0, ink=LIPS)


def head(etnia, mood, pen):
    skin, hair = SKINS[etnia], HAIR[etnia]
    calm = mood == "calm"
    yield solid(circle(112, 18, 19).both(), skin, outline=pen)
    yield solid(circle(116, 48, 10).both(), SUN, outline=pen * 0.7, shade=0)
    yield solid(symmetric((0, -104), (84, -74), (111, 10), (76, 88), (0, 112)), skin,
                fill(ellipse(72, 50, 23, 15).both(), CORAL, 0.35 if calm else 0.55), outline=pen)
    yield eyes(etnia, mood, pen)
    yield stroke(arc(0, 34, 9, 7, 20, 160), edge(skin), pen * 0.8)
    yield mouth(mood, pen)
    yield solid(fringe(etnia), hair, outline=pen, shade=5)
    yield stroke(arc(0, -8, 116, 114, 228, 312), SUN, 17)
    yield daisy(74, -100, 26, CREAM, ORANGE)
    brow = curve((28, -34), (48, -41), (68, -35)) if calm else curve((22, -17), (46, -31), (72, -38))
    yield stroke(brow.both(), edge(hair), pen + 4)


def arm(etnia, points, pen, hand):
    yield solid(limb(points, 50, 40) + hand, SKINS[etnia], outline=pen, shade=7)
    yield solid(limb([points[0], between(points[0], points[1], 0.32)], 66, 70), DRESS[etnia], outline=pen)


def arms(etnia, mood, pen):
    if mood == "calm":
        yield arm(etnia, [(-80, -516), (-118, -420), (-40, -362)], pen, circle(-28, -358, 28))
        palm = ellipse(172, -560, 30, 36) + capsule(160, -546, 132, -562, 20)
        yield arm(etnia, [(80, -516), (146, -452), (170, -536)], pen, palm)
    else:
        yield arm(etnia, [(-80, -516), (-158, -436), (-92, -372)], pen, circle(-82, -368, 29))
        wagging = circle(168, -484, 30) + capsule(150, -496, 146, -552, 21)
        yield arm(etnia, [(80, -516), (122, -412), (160, -462)], pen, wagging)
        curled = [capsule(x, y, x - 2, y + 18, 15) for x, y in ((198, -496), (185, -505), (170, -509))] + [capsule(142, -480, 166, -476, 17)]
        yield [solid(finger, SKINS[etnia], outline=pen * 0.6, shade=0) for finger in curled]


def legs(etnia, pen):
    for side in (-1, 1):
        yield solid(capsule(side * 44, -200, side * 42, -40, 50), SKINS[etnia], outline=pen)
        yield solid(blob((14, -12), (22, -48), (70, -50), (102, -16), (64, -4)).scale(side, 1, (0, 0)), PINK, outline=pen)
        yield solid(circle(side * 66, -48, 15), CREAM, outline=pen * 0.7)


def skirt(etnia, pen):
    cloth = symmetric((0, -400), (70, -396, 0), (120, -280), (146, -150, 0), (0, -128))
    yield solid(cloth, DRESS[etnia], dots(cloth, tint(DRESS[etnia], 0.55), 9, 50), outline=pen)
    yield solid(symmetric((0, -390), (56, -388, 0), (86, -270), (66, -196), (0, -182)), CREAM, fill(heart(0, -262, 30), PINK), outline=pen)


def torso(etnia, pen):
    yield solid(rect(-26, -600, 52, 80, 10), darker(SKINS[etnia], 0.1), outline=pen, shade=0)
    bodice = symmetric((0, -526), (34, -552, 0), (84, -532), (84, -460), (70, -366, 0), (0, -356))
    yield solid(bodice, DRESS[etnia], dots(bodice, tint(DRESS[etnia], 0.55), 9, 50), outline=pen)
    yield solid(blob((0, -526, 0), (36, -556, 0), (58, -528), (30, -504)).both(), WHITE, outline=pen * 0.8)
    yield solid(rect(-76, -392, 152, 32, 14), CREAM, outline=pen)


def mother(etnia, mood, pen=OUTLINE, lean=0):
    """Standing on (0, 0), about 920 high. The mood is "calm", "cross" or "scolding"; `lean` bends her to the right."""
    def on_neck(drawing):
        return group(drawing, at=(NECK[0], NECK[1] - 122), scale=1.12, rotate=-lean * 0.4)

    hair = on_neck(solid(back_hair(etnia), HAIR[etnia], outline=pen))
    yield legs(etnia, pen)
    yield skirt(etnia, pen)
    yield group(hair, torso(etnia, pen), on_neck(head(etnia, mood, pen)), arms(etnia, mood, pen), rotate=lean, about=(0, -376))


def steam(x, y, side, pen):
    return [solid(cloud(x + side * dx, y + dy, r, r * 0.7, 6, 3), WHITE, outline=pen * 0.7, shade=0, ink=darker(WHITE, 0.45))
            for dx, dy, r in ((0, 0, 12), (22, -44, 24))]


def at_home(etnia, mood):
    fuming = [steam(side * 150, -800, side, 11) for side in (-1, 1)] if mood == "cross" else None
    return shadow(48, 179, 30, 4), group(mother(etnia, mood, 11), fuming, at=(48, 180), scale=0.196)


def leaning_in(etnia, mood):
    """The pages mirror this picture and often show only the half that has her head in it."""
    fuming = steam(250, -810, 1, OUTLINE) if mood == "scolding" else None
    return group(mother(etnia, mood, lean=15), fuming, at=(306, 916), mirror=True)


for etnia in SKINS:
    for name, mood in ("Base", "calm"), ("Arrabbiata", "cross"):
        picture(f"E{etnia}_{name}.png", 96, 184, density=1.6, sheet=SHEET, args=[etnia, mood])(at_home)
    for frame, mood in enumerate(("cross", "scolding")):
        picture(f"angryMom_E{etnia}_F{frame}.png", 680, 920, density=1, args=[etnia, mood])(leaning_in)
