"""The sun, the small clouds and the storm. What flashes on a cloud is laid over it from the bottom left corner."""

from kit import *

THUNDERY = "#8C8FBF"


def cheeks(x, y, radius, colour=CORAL, opacity=0.45):
    return fill(ellipse(x, y, radius, radius * 0.65).both(), colour, opacity)


def eyes(x, y, radius):
    return [[fill(ellipse(side * x, y, radius, radius * 1.25), INK), fill(circle(side * x - radius * 0.3, y - radius * 0.45, radius * 0.38), WHITE)]
            for side in (-1, 1)]


@picture("sole_DryPage.png", 205, 205, origin="centre", density=2.2)
def sun():
    ray = polygon([(-19, -58), (0, -106), (19, -58)], 11)
    for i in range(12):
        yield solid(ray.scale(1, 0.92 if i % 2 else 1, (0, 0)).rotate(30 * i, (0, 0)), mix(ORANGE, SUN, 0.5 * (i % 2)), outline=3.5,
                    ink=mix(ORANGE, MUD, 0.55), shade=3)
    yield solid(circle(0, 0, 63), SUN, glint=True, outline=4, ink=mix(ORANGE, MUD, 0.55))
    mouth = blob((-19, 14, 0), (0, 17), (19, 14, 0), (12, 32), (-12, 32))
    yield cheeks(38, 13, 11), eyes(22, -7, 7), fill(mouth, "#9C3A52"), clip(mouth, fill(ellipse(0, 35, 12, 9), CORAL))


@picture("drySun_particle.png", 128, 128, origin="centre", density=1)
def halo():
    """Hollow, because it is drawn in front of the sun's face."""
    yield radial(circle(0, 0, 64), *[(WHITE, opacity) for opacity in (0, 0, 0, 0, 0, 0, 0.25, 0.8, 1, 0.5, 0)])


particles("DrySun.plist", texture="drySun_particle.png", maxParticles=7, additive=True, life=1.4, lifeVariance=0.2,
          angleVariance=180, speed=4, startSize=220, startColor=[0.5, 0.42, 0.05, 0.14], endColor=[0.5, 0.42, 0.05, 0.14])


def bolt(x, y, height, lean=0):
    """Hanging from (x, y)."""
    shape = polygon([(-12, 0), (22, 0), (8, 34), (26, 34), (-14, 100), (-4, 54), (-24, 54)], 2.5).scale(height / 100, about=(0, 0))
    return group(glow(0, height / 2, height * 0.42, CREAM, 0.6, height * 0.5),
                 solid(shape, SUN, outline=2.5 + height / 90, ink=mix(ORANGE, MUD, 0.4), shade=height / 22), at=(x, y), rotate=lean)


SMALL = dict(width=250, height=190, origin=(-125, 0))
SMALL_CLOUD = union(rect(-116, 62, 232, 62, 31), circle(-56, 64, 40), circle(4, 58, 51), circle(64, 72, 35))


@picture("nuvola.png", **SMALL)
def small_cloud():
    yield solid(SMALL_CLOUD, "#DCEEFB", fill(SMALL_CLOUD.move(-6, -10), WHITE), ink="#7FB2DC", shade=0)
    yield cheeks(44, 92, 11, PINK, 0.7), eyes(26, 76, 5.5), stroke(arc(0, 86, 11, 10, 20, 160), INK, 3.5)


@picture("nuvola1.png", **SMALL)
def small_cloud_straining():
    yield solid(SMALL_CLOUD, tint(THUNDERY, 0.15), glint=arc(4, 58, 39, 39, 215, 265))
    yield cheeks(46, 94, 13, PINK, 0.7), stroke(line((35, 68), (21, 76), (35, 83)).both(), INK, 4), stroke(wave(-13, 13, 97, 2.5, 2), INK, 3.5)


for number, (x, lean) in enumerate(((-62, 14), (0, 0), (62, -14)), start=2):
    picture(f"nuvola{number}.png", **SMALL, args=[x, 112, 72, lean])(bolt)


STORM_WIDTH, STORM_HEIGHT, BOLT_HEIGHT = 1021, 500, 240


@picture("nuvolaNera_DryPage.png", STORM_WIDTH, STORM_HEIGHT, origin=(-STORM_WIDTH / 2, 0), density=1)
def storm_cloud():
    """Grumpy rather than angry, and puffing out its cheeks."""
    behind = cloud(0, 50, 455, 165, 20, seed=3, bulge=0.45)
    yield solid(behind, darker(THUNDERY, 0.3), ink=edge(THUNDERY))
    front = union(ellipse(0, 190, 270, 95), circle(-290, 205, 66), circle(290, 200, 70), circle(-195, 140, 78), circle(190, 135, 82),
                  circle(-70, 115, 88), circle(70, 110, 80), circle(-185, 250, 66), circle(185, 250, 66), circle(-65, 258, 72), circle(65, 258, 72))
    yield solid(front, THUNDERY, glint=arc(-70, 115, 68, 68, 205, 262))
    yield cheeks(118, 228, 32, PINK, 0.55)
    for side in -1, 1:
        yield solid(ellipse(side * 62, 178, 27, 29), WHITE, outline=3.5, ink=edge(THUNDERY), shade=0)
    yield eyes(57, 185, 12), stroke(curve((30, 142), (62, 130), (96, 134)).both(), edge(THUNDERY), 10)
    yield solid(ellipse(0, 248, 17, 20), "#6B3A5E", fill(ellipse(0, 266, 13, 10), CORAL), outline=3.5, shade=0)


for number, (x, height, lean) in enumerate(((510, 172, 0), (270, 165, 14), (755, 160, -14))):
    picture(f"nuvolaNera{number}_DryPage.png", x + 110, BOLT_HEIGHT, density=1, args=[x, 56 if lean == 0 else 16, height, lean])(bolt)
