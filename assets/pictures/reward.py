"""The reward for a finished task: a medal with two cheering children, its rays and button, and the shine of clean clothes."""

from kit import *

from .child import BOY, GIRL, Pose, child

# The third panel is shown to children of the fourth skin, and the fourth to those of the third.
SKIN_OF_PANEL = {1: 1, 2: 2, 3: 4, 4: 3}


def confetti():
    places = (-172, -128), (-128, -178), (130, -180), (174, -122), (-174, 112), (172, 118)
    for i, (x, y) in enumerate(places):
        shape = heart(x, y, 12) if i % 3 == 1 else star(x, y, 14)
        yield solid(shape.rotate(i * 23 - 40), (PINK, CORAL, LEAF, SKY, PINK, PLUM)[i], outline=3)


def gold_star(x, y, radius, turn=0, smiling=False):
    face = [fill(ellipse(11, -1, 3.4, 4.6).both(), INK), stroke(curve((-8, 8), (0, 13), (8, 8)), INK, 3),
            fill(ellipse(20, 8, 5, 3.5).both(), CORAL, 0.55)]
    shape = star(0, 0, radius, inner=0.58, rounding=0.2)
    return group(stroke(shape, WHITE, 18), solid(shape, SUN, smiling and face, outline=4), at=(x, y), rotate=turn)


def medal(skin):
    """The button comes up beneath it, so it sits in the upper part of its picture."""
    rosette, disc = cloud(0, 0, 160, 160, bumps=20, bulge=0.45), circle(0, 0, 138)
    for side in -1, 1:
        tail = polygon([(-32, 0), (32, 0), (36, 216), (0, 194), (-36, 216)], 5)
        yield group(solid(tail, CORAL, fill(rect(-9, 0, 18, 220), CREAM)), rotate=side * 24)
    yield stroke(rosette, WHITE, 24)
    yield solid(rosette, ORANGE, stroke(circle(0, 0, 153), CREAM, 5, dash=(0.1, 16)), shade=7)
    beams = union(polygon([(0, 0), polar(0, 0, 170, angle), polar(0, 0, 170, angle + 15)]) for angle in range(0, 360, 30))
    yield solid(disc, tint(SKY, 0.45), [fill(beams, WHITE, 0.4), fill(ellipse(0, 150, 170, 56), tint(LEAF, 0.2))],
                shade=0, ink=edge(ORANGE))
    boy = child(BOY, skin, 1, top=1, bottom=1, socks=1, pose=Pose((118, 112), (20, 8)), tilt=-5, mood="happy")
    girl = child(GIRL, skin, 1, top=1, bottom=1, socks=1, pose=Pose((112, 118), (8, 20)), tilt=5, mood="laughing", eyes="laughing")
    yield group(boy, about=(0, 345), at=(-76, -339), scale=0.36, rotate=-4)
    yield group(girl, about=(0, 345), at=(76, -339), scale=0.36, rotate=4)
    yield confetti()
    yield gold_star(-66, -164, 27, -20)
    yield gold_star(66, -164, 27, 20)
    yield gold_star(0, -180, 50, smiling=True)


for panel, skin in SKIN_OF_PANEL.items():
    picture(f"Win_panel_E{panel}.png", 384, 576, origin=(-192, -240), density=2, args=[skin])(medal)


@picture("Win_raggi_1.png", 1400, 1400, origin="centre", density=0.4)
def rays():
    """Added to what is behind, twice over, so they are faint."""
    beams = union(polygon([(0, 0), polar(0, 0, 760, angle), polar(0, 0, 760, angle + 10)]) for angle in range(0, 360, 30))
    yield clip(beams, radial(circle(0, 0, 696), *[("#FFD21E", opacity) for opacity in (0.26, 0.2, 0.11, 0.04, 0)]))


@picture("Win_btn_avanti.png", 307, 136, origin="centre")
def forward_button():
    pill = rect(-112, -54, 224, 108, 54)
    arrow = polygon([(-58, -16), (8, -16), (8, -42), (66, 0), (8, 42), (8, 16), (-58, 16)], [12, 3, 9, 9, 9, 3, 12])
    yield stroke(pill, WHITE, 24)
    yield solid(pill, LEAF, glint=curve((-97, -12), (-84, -34), (-58, -42)))
    yield fill(arrow.move(2, 4), edge(LEAF), 0.35)
    yield fill(arrow, CREAM)


@picture("stars.png", 64, 64, origin="centre", density=2)
def twinkle():
    yield glow(0, 0, 30, SUN, 0.55)
    yield solid(sparkle(0, 0, 28), WHITE, outline=1.6, ink=SUN, shade=0)


particles("shineBright.plist", texture="stars.png", maxParticles=30, life=1.5, lifeVariance=0.5, angle=90, angleVariance=180,
          speed=18, speedVariance=10, startSize=50, endSize=75, startSpinVariance=30, endSpinVariance=120,
          startColor=rgba(WHITE), endColor=rgba(WHITE, 0))
