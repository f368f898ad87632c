"""The board, seen from above with its nose away from the player, and the iron."""

from kit import *
from pictures.child import BOY, garment
from pictures.child.creases import crumpled

WIDTH, HEIGHT = 422, 920
STEEL = "#DDE4F0"
COVER = tint(SKY, 0.62)

BOARD = path("M0 12C110 12 190 240 190 520V836Q190 892 134 892H-134Q-190 892 -190 836V520C-190 240 -110 12 0 12Z").move(WIDTH / 2, 0)


@picture("assestiro_small.png", WIDTH, HEIGHT, density=1.3)
def board():
    """A garment lies in the middle, within 140 of it. The iron rests on the quilted end."""
    for x in 84, WIDTH - 84:
        yield solid(capsule(x, 860, x + (x - WIDTH / 2) * 0.25, 950, 24), STEEL)
    yield solid(BOARD.move(0, 17), darker(SEA, 0.25), shade=0)
    top = BOARD.scale(0.93, 0.97)
    sprigs = [daisy(0, 0, 11, WHITE, tint(SUN, 0.3)), fill(circle(0, 0, 4.5), tint(SKY, 0.25))]
    end = rect(0, 628, WIDTH, 300)
    quilt = [fill(end, "#FFEDC4"), [stripes(end, "#F3D79C", 2.5, 44, angle=angle) for angle in (45, -45)],
             stroke(wave(0, WIDTH, 628, 4, 12), CORAL, 7)]
    yield solid(BOARD, SEA, shade=5)
    yield solid(top, COVER, [repeat(top, sprigs, 62, 54), quilt], outline=0, shade=7)
    yield stroke(BOARD.scale(0.965, 0.985), CREAM, 2.5, dash=(9, 8))
    yield shine(curve((96, 196), (122, 126), (156, 74)), 9, 0.8)


def sole(scale=1):
    return symmetric((0, -96, 0), (40, -56), (66, 10), (72, 72), (62, 92), (0, 95)).scale(scale, about=(0, 0))


@picture("ferrostiro.png", 169, 214, origin="centre", density=1.8)
def iron():
    yield fill(sole().move(9, 10), INK, 0.14)
    yield solid(sole(), STEEL, shade=5)
    body = sole(0.87).move(0, -1)
    yield solid(body, CORAL, fill(rect(-80, 62, 160, 40), CREAM), glint=curve((-45, 6), (-37, -24), (-22, -52)), outline=4)
    yield solid(drop(0, -50, 11), tint(SKY, 0.3), glint=True, outline=3)
    for side, colour in (-1, SUN), (1, LEAF):
        yield solid(circle(side * 41, 36, 8), colour, outline=3, shade=2)
    yield fill(capsule(7, -2, 7, 68, 40), INK, 0.16)
    yield solid(limb([(0, -10), (0, 62)], 38, 32), CREAM, [stroke(line((-8, y), (8, y)), darker(CREAM, 0.25), 3) for y in (28, 40, 52)], outline=4)
    yield solid(circle(0, -7, 11), SEA, glint=True, outline=3)


@picture("brush_ferrostiro.png", 330, 330, origin="centre", density=0.4)
def rubber():
    """What the iron rubs out, at about 30% of this size."""
    yield blur(7, fill(sole().scale(2.05, 1.55, (0, 0)), WHITE))


particles("BoilingFoam.plist", texture="vapore.png", maxParticles=30, emissionRate=56, life=1, lifeVariance=0.2, angle=90,
          angleVariance=42, speed=150, speedVariance=50, positionVariance=[16, 6], radialAcceleration=-40, radialAccelerationVariance=20,
          startSize=34, startSizeVariance=8, endSize=135, endSizeVariance=25, startSpinVariance=60, endSpinVariance=120,
          startColor=rgba(WHITE, 0.95), endColor=rgba(WHITE, 0))


@picture("hintDragobject_stropicciato.png", 150, 140, origin="centre")
def crumpled_shirt():
    shirt = garment("maglia", BOY, 1)
    x, y = shirt.shape.centre
    yield group(crumpled(shirt, 1), about=(x, y), at=(-x, -y), scale=0.56)
