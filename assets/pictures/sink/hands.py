"""The hands that reach over the rim. Dirt can land nearly anywhere in their box, so they spread out to fill it."""

from kit import *

WIDTH, HEIGHT = 230, 250
# From the little finger to the thumb: knuckle, tip and width.
FINGERS = [((84, 160), (66, 213), 38), ((110, 166), (119, 221), 42), ((136, 156), (169, 202), 43), ((150, 130), (201, 153), 42),
           ((130, 94), (176, 56), 46)]


def left_hand(skin):
    tone = SKINS[skin]
    crease = mix(tone, edge(tone), 0.55)
    wrist = limb([(45, 83), (72, 99), (104, 116)], 76, 90)
    shape = union(wrist, ellipse(114, 126, 66, 60), [capsule(*knuckle, *tip, width) for knuckle, tip, width in FINGERS])
    nails = [fill(capsule(*between(knuckle, tip, 0.94), *between(knuckle, tip, 1.04), width * 0.5), mix(tone, "#FFF0EA", 0.55))
             for knuckle, tip, width in FINGERS]
    dimples = [stroke(arc(x, y, 7, 5, 20, 160), crease, 4) for x, y in ((88, 158), (112, 161), (135, 150), (149, 127))]
    # The wrist has no outline at its end, where it runs on into the child's arm.
    yield cut(circle(10, 58, 56), stroke(shape, edge(tone), 13), soft=7)
    yield solid(shape, tone, [glow(114, 122, 68, tint(tone, 0.25), 0.7), nails, dimples], outline=0, shade=8)


def right_hand(skin):
    return group(left_hand(skin), mirror=True, about=(WIDTH / 2, 0))


for number in SKINS:
    picture(f"mano_sx_E{number}_sinkpage.png", WIDTH, HEIGHT, density=1, args=[number])(left_hand)
    picture(f"mano_dx_E{number}_sinkpage.png", WIDTH, HEIGHT, density=1, args=[number])(right_hand)
