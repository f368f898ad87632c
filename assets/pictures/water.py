"""Foam, drops, steam and splashes, which several rooms use. The game tints most of them, so they are near white."""

from kit import *

WET = "#F1F5FC"
WET_EDGE = "#A9BEDF"


@picture("bolleSchiuma.png", 100, 100, origin="centre", density=1.28)
def foam():
    rim = "#A5D8F3"
    puffs = [(-2, -19, 25), (22, -4, 23), (-24, 3, 22), (13, 23, 20), (-14, 24, 19), (0, 0, 26)]
    yield solid(union(circle(*puff) for puff in puffs), "#E2F3FD", outline=2.5, ink=rim, shade=0)
    yield fill(union(circle(x - 2.5, y - 3, radius - 3) for x, y, radius in puffs), WHITE)
    yield stroke(arc(-3, 2, 13, 13, 20, 110), rim, 2.5, 0.6)
    yield bubble(31, -31, 11, rim), bubble(-33, -28, 6, "#F5BEDC")


def wet(shape, glint, outline):
    return solid(shape, WET, shine(glint, outline * 1.6, 1), outline=outline, ink=WET_EDGE)


@picture("goccia4.png", 32, 32, density=2)
def falling_drop():
    yield wet(drop(16, 20, 9), arc(16, 20, 5, 5, 150, 215), 1.8)


@picture("goccia2.png", 32, 32, density=2)
def round_drop():
    yield wet(ellipse(16, 16, 11, 13), arc(16, 16, 6.5, 8, 190, 250), 1.6)


@picture("bagnaSchermo4.png", 48, 48)
def spray():
    yield wet(circle(24, 24, 20), arc(24, 24, 13, 13, 195, 255), 2.8)


SCREEN_DROPS = [
    (drop(60, 76, 37), arc(60, 76, 25, 25, 165, 235)),
    (splat(60, 60, 43, seed=4, arms=6), arc(60, 60, 20, 20, 185, 255)),
    (blob((58, 14), (82, 34), (100, 74), (68, 106), (24, 86), (32, 42)) + circle(102, 24, 9), arc(62, 68, 26, 32, 180, 240)),
]
for number, (shape, glint) in enumerate(SCREEN_DROPS):
    picture(f"bagnaSchermo{number}.png", 120, 120, args=[shape, glint, 5])(wet)


@picture("vapore.png", 128, 128, origin="centre", density=0.75)
def steam():
    yield blur(4, fill(cloud(0, 0, 40, 34, 7, seed=3), "#E9EEF8"), fill(cloud(-4, -5, 33, 27, 7, seed=3), WHITE))


@picture("cristalloGhiaccio.png", 64, 64, origin="centre")
def ice_crystal():
    arm = union(line((0, -7), (0, -28)), line((-8, -24), (0, -17), (8, -24)), arc(0, 0, 7, 7, -120, -60))
    yield stroke(union(arm.rotate(angle, (0, 0)) for angle in range(0, 360, 60)), WHITE, 3.5, 0.5)


# Speeds and sizes suit a window 768 points wide.
particles("Steam.plist", texture="vapore.png", maxParticles=18, life=1.8, lifeVariance=0.3, emissionRate=8,
          angle=90, angleVariance=26, speed=250, speedVariance=50, positionVariance=[55, 10],
          startSize=105, startSizeVariance=18, endSize=170, endSizeVariance=25, startSpinVariance=60, endSpinVariance=120,
          startColor=rgba(WHITE, 0.85), endColor=rgba(WHITE, 0))

particles("CustomBurstPipe.plist", texture="goccia4.png", maxParticles=150, life=0.88, lifeVariance=0.06, emissionRate=200,
          angle=-90, angleVariance=25, speed=380, speedVariance=40, gravity=[0, -860], positionVariance=[52, 10],
          radialAcceleration=30, radialAccelerationVariance=20, startSize=20, startSizeVariance=4, endSize=30,
          endSizeVariance=6, startColor=rgba("#8FD8FF"), endColor=rgba("#B8E9FF", 0.8))

particles("Splash.plist", texture="bagnaSchermo4.png", maxParticles=26, duration=0.15, emissionRate=170, life=0.6,
          lifeVariance=0.12, angle=90, angleVariance=48, speed=330, speedVariance=90, gravity=[0, -1050],
          positionVariance=[28, 4], startSize=22, startSizeVariance=8, endSize=8, endColor=rgba(WHITE, 0.6))

particles("BigSplash.plist", texture="bagnaSchermo4.png", maxParticles=60, duration=0.22, emissionRate=90, life=1,
          lifeVariance=0.2, angle=90, angleVariance=40, speed=840, speedVariance=260, gravity=[0, -1400],
          positionVariance=[150, 16], startSize=36, startSizeVariance=16, endSize=14, endSizeVariance=6,
          endColor=rgba(WHITE, 0.5))
