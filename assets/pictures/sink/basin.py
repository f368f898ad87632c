"""The counter and its fittings, at the size they have on a screen 768 points wide.

The counter is drawn with (0, 0) at the middle of the screen's bottom edge, and cut in two: the water and the hands come
between its far part and its near part.
"""

from kit import *

from ..bathroom.tub import CHROME, SNOW_GLYPH, SUN_GLYPH, tap_cap, tap_wheel

WIDTH, FAR_HEIGHT, NEAR_HEIGHT = 884, 320, 310
BOWL_Y = -230
BOWL = ellipse(0, BOWL_Y, 246, 64)
CHINA, CHINA_EDGE = "#FDFEFF", "#8FA3C4"
TOP = "#FFE3B0"
WATER = "#86D2FA"


def counter():
    top = rect(-460, -302, 920, 330)
    yield solid(top, TOP, [gingham(top, "#FFD489", 34, 0.4), fill(rect(-460, -302, 920, 12), WHITE, 0.6)], shade=0)
    rim = blob((0, -312), (190, -294), (272, -232), (236, -142), (0, -112), (-236, -142), (-272, -232), (-190, -294))
    yield fill(rim.move(4, 15), INK, 0.1), solid(rim, CHINA, ink=CHINA_EDGE, shade=11)
    yield [daisy(x, y, 10, tint(PINK, 0.2)) for x, y in ((-226, -172), (226, -172))]
    yield stroke(BOWL, mix(CHINA_EDGE, WHITE, 0.3), 7), fill(BOWL, "#CBDDF0")
    yield clip(BOWL, fill(ellipse(8, BOWL_Y + 22, 226, 62), "#E3EEF9"), fill(ellipse(6, BOWL_Y + 36, 140, 42), "#F1F7FD"),
               shine(arc(0, BOWL_Y + 4, 226, 54, 184, 206), 6, 0.9))
    yield solid(ellipse(0, -205, 34, 10), CHROME, outline=3, shade=0)
    yield fill(union(ellipse(x, -205, 4, 2.6) for x in (-22, -8, 8, 22)), edge(CHROME))


def soap_dish(x, y):
    yield shadow(x + 3, y + 16, 96, 17)
    yield solid(scallop(ellipse(x, y, 88, 22).points(4)[:-1], 0.3), tint(SEA, 0.45), outline=3.5)
    yield fill(ellipse(x, y - 2, 74, 15), tint(SEA, 0.25))


@picture("lavandino_bottom_sinkpage.png", WIDTH, FAR_HEIGHT, origin=(-WIDTH / 2, -FAR_HEIGHT), density=1.3)
def far_part():
    return clip(rect(-460, -FAR_HEIGHT, 920, 170), counter())


@picture("lavandino_top_sinkpage.png", WIDTH, NEAR_HEIGHT, origin=(-WIDTH / 2, -NEAR_HEIGHT), density=1.3)
def near_part():
    yield cut(BOWL + rect(-460, BOWL_Y - 200, 920, 200), counter())
    yield soap_dish(-154, -34)
    yield [bubble(x, y, radius) for x, y, radius in ((-290, -62, 17), (-318, -36, 10), (-28, -48, 11), (-330, -104, 8))]


@picture("lavandinoAcqua_SinkPage.png", 800, 272, origin="centre", density=0.7)
def water():
    """A full basin shows it at six tenths."""
    pool = ellipse(0, 0, 392, 128)
    yield stroke(pool, WHITE, 10, 0.9), fill(pool, WATER, 0.85), fill(ellipse(0, 16, 300, 86), SKY, 0.45)
    yield [stroke(arc(30, 0, rx, rx * 0.3, start, start + 62), WHITE, 7, 0.8)
           for rx, start in ((110, 150), (130, -40), (230, 176), (240, -66), (320, 130), (310, -8))]


@picture("spruzzo_SinkPage.png", 384, 300, origin=(-192, -300))
def spout():
    """The taps stand in its bottom corners, and the water starts at (32, -255), inside the nozzle."""
    for x in -150, 150:
        yield solid(ellipse(x, -20, 32, 14), CHROME, outline=4)
    yield solid(capsule(-146, -24, 146, -24, 19), CHROME, glint=line((-100, -28), (-62, -28)), outline=4, shade=5)
    neck = [(-14, -30), (-22, -110), (-28, -200), (-24, -258), (2, -280), (27, -266), (32, -244)]
    yield solid(limb(neck, 32, 26), CHROME, glint=curve((-33, -190), (-32, -244), (-22, -272), (-6, -284)), shade=7)
    yield solid(rect(12, -250, 40, 22, 8), SUN, glint=line((20, -243), (28, -243)), outline=4)
    yield solid(symmetric((-13, -66), (9, -60), (24, -30), (32, -12), (-13, -6), x=-13), CHROME, glint=True)
    yield solid(rect(-37, -76, 42, 15, 7), SUN, outline=4), fill(drop(-13, -30, 9), SKY)


picture("rubinettoBase_SinkPage.png", 86, 86, origin="centre")(tap_wheel)
picture("rubinettoCaldo_SinkPage.png", 52, 52, origin="centre", args=["#FF5252", SUN_GLYPH], density=2)(tap_cap)
picture("rubinettoFreddo_SinkPage.png", 52, 52, origin="centre", args=["#3FA9F0", SNOW_GLYPH], density=2)(tap_cap)

particles("Rubinetto.plist", texture="goccia2.png", maxParticles=170, life=0.55, emissionRate=280, angle=-90, angleVariance=3,
          speed=260, speedVariance=50, gravity=[0, -700], positionVariance=[7, 4], radialAcceleration=20,
          radialAccelerationVariance=20, startSize=17, startSizeVariance=3, endSize=27, endSizeVariance=6,
          startColor=rgba(WATER), endColor=rgba("#B8E9FF", 0.9))
