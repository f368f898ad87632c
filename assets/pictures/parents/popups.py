"""The two cards that ask for a rating. White text and the button lie on their lower half."""

from kit import *

from ..bathroom.toys import duck
from ..child import BOY, GIRL, Pose, child
from .controls import TEAL, VIOLET, wide_button
from .info import smiling_star

WIDTH, HEIGHT = 480, 460


def card(colour, scene, front):
    yield solid(rect(5, 5, WIDTH - 10, HEIGHT - 10, 46), CREAM, shade=4)
    yield solid(rect(15, 15, WIDTH - 30, HEIGHT - 30, 37), colour, [scene, front], outline=2.5, shade=0)
    yield [fill(star(x, y, size).rotate(x), SUN) for x, y, size in ((66, 380, 15), (44, 408, 8), (414, 380, 15), (436, 408, 8))]


def stars(places):
    return [group(smiling_star(), at=(x, y), scale=scale, rotate=turn) for x, y, scale, turn in places]


@picture("popup_voto_img1.png", WIDTH, HEIGHT, density=1.75)
def cheering():
    rays = [fill(polygon([(240, 230), polar(240, 230, 400, angle), polar(240, 230, 400, angle + 10)]), WHITE, 0.4) for angle in range(175, 365, 20)]
    girl = child(GIRL, 4, 2, top=1, bottom=1, pose=Pose((125, 125)), mood="laughing", eyes="laughing")
    scene = [fill(rect(0, 0, WIDTH, 250), tint(SUN, 0.55)), rays, group(girl, at=(240, 28), scale=0.43),
             stars(((62, 160, 0.75, -20), (112, 84, 1, -12), (356, 98, 0.9, 12), (418, 164, 0.75, 20)))]
    return card(VIOLET, scene, solid(wave(-30, 510, 226, 12, 5, 500), VIOLET, outline=3, shade=0))


@picture("popup_voto_img2.png", WIDTH, HEIGHT, density=1.75)
def bathing():
    boy = child(BOY, 3, 1, pose=Pose((128, 40)), tilt=5, mood="happy")
    foam = union(circle(x, 212 - 7 * (i % 2), 19 + 5 * (i % 3)) for i, x in enumerate(range(10, 490, 33)))
    scene = [fill(rect(0, 0, WIDTH, 250), tint(SKY, 0.75)), tiles((0, 0, WIDTH, 250), tint(SKY, 0.6), 60),
             group(boy, at=(236, 24), scale=0.42), group(duck(), at=(330, 118), scale=0.95),
             stars(((66, 142, 0.8, -16), (106, 66, 0.9, -8))), [bubble(*place) for place in ((346, 76, 18), (378, 104, 9), (440, 130, 13))]]
    return card(TEAL, scene, [solid(foam, WHITE, outline=2.5, ink=SKY, shade=4), solid(wave(-30, 510, 224, 8, 5, 500), TEAL, outline=3, shade=0)])


picture("popup_button.png", 260, 76, density=2, args=(260, 76, mix(ORANGE, CORAL, 0.55)))(wide_button)
