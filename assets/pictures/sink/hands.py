"""The hands that reach over the rim. Dirt can land nearly anywhere in their box, so they spread out to fill it."""

from kit import *

WIDTH, HEIGHT = 230, 250
# From the little finger to the thumb: knuckle, tip and width.
FINGERS = [((62, 140), (30, 198), 37), ((90, 156), (76, 221), 41), ((122, 156), (131, 221), 42), ((148, 136), (186, 194), 41),
           ((136, 92), (198, 72), 46)]


def left_hand(skin):
    tone = SKINS[skin]
    crease = mix(tone, edge(tone), 0.55)
    wrist = limb([(58, 48), (78, 74), (100, 106)], 80, 92)
    shape = union(wrist, ellipse(108, 116, 72, 64), [capsule(*knuckle, *tip, width) for knuckle, tip, width in FINGERS])
    nails = [fill(capsule(*between(knuckle, tip, 0.94), *between(knuckle, tip, 1.04), width * 0.5), mix(tone, "#FFF0EA", 0.55))
             for knuckle, tip, width in FINGERS]
    dimples = [stroke(arc(x, y, 7, 5, 20, 160), crease, 4) for x, y in ((64, 141), (92, 153), (122, 152), (149, 137))]
    return solid(shape, tone, [glow(106, 112, 74, tint(tone, 0.3), 0.7), nails, dimples], outline=6.5, shade=9,
                 glint=curve((34, 52), (38, 34), (52, 24)))


def right_hand(skin):
    return group(left_hand(skin), mirror=True, about=(WIDTH / 2, 0))


for number in SKINS:
    picture(f"mano_sx_E{number}_sinkpage.png", WIDTH, HEIGHT, density=1, args=[number])(left_hand)
    picture(f"mano_dx_E{number}_sinkpage.png", WIDTH, HEIGHT, density=1, args=[number])(right_hand)
