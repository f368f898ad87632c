"""The shower curtain that falls between two pages, in the four shapes of screen."""

from kit import *

CLOTH = mix(SKY, SEA, 0.25)
FOLDS = 8


def duckling():
    """About 200 points wide, round (0, 0)."""
    body = blob((-96, -18, 0), (-56, 0), (-10, -6), (50, -4), (78, 34), (52, 78), (-10, 86), (-72, 62), (-96, 16))
    yield solid(blob((66, -52), (100, -54), (112, -42), (96, -26), (66, -24)), ORANGE)
    yield solid(body + circle(28, -42, 50), SUN, glint=arc(28, -42, 37, 37, 200, 255))
    yield solid(blob((-52, 24, 0), (-10, 20), (22, 32), (12, 58), (-28, 56)), mix(SUN, ORANGE, 0.5), outline=3.5)
    yield fill(ellipse(42, -24, 12, 8), CORAL, 0.45)
    yield fill(ellipse(48, -52, 7.5, 10), INK)
    yield fill(circle(46, -56, 3), WHITE)


def cloth(w, h):
    yield gradient(rect(0, 0, w, h), tint(CLOTH, 0.25), CLOTH)
    motifs = [bubble(0, 0, 25, WHITE) + bubble(32, -26, 10, WHITE), fill(star(0, 0, 23), tint(SUN, 0.35)),
              fill(drop(0, 8, 14), WHITE, 0.8), daisy(0, 0, 23, tint(PINK, 0.45))]
    yield repeat((0, 90, w, h), motifs, w / 5, 128)
    for i in range(FOLDS):
        yield gradient(rect(i * w / FOLDS, 0, w / FOLDS, h), (SHADE, 0.13), (WHITE, 0.02), (WHITE, 0.2), (WHITE, 0),
                       (SHADE, 0.13), across=True)


def frill(w, top, bottom, colour, count, inside=None):
    """A band whose lower edge hangs in round scallops."""
    step = w / count
    scallops = [ellipse((i + 0.5) * step, bottom - step * 0.36, step / 2 + 1, step * 0.36) for i in range(-1, count + 1)]
    band = union(rect(-step, top, w + 2 * step, bottom - top - step * 0.36), scallops)
    return [fill(band.move(0, 11), INK, 0.12), solid(band, colour, inside, shade=8)]


def rail(w):
    yield frill(w, -20, 112, CORAL, FOLDS, [fill(circle((i + 0.5) * w / FOLDS, 88, 7), CREAM) for i in range(FOLDS)])
    yield solid(rect(-20, 20, w + 40, 20), CREAM, shade=5)
    for i in range(FOLDS):
        x = (i + 0.5) * w / FOLDS
        yield fill(circle(x, 56, 10), edge(CORAL))
        yield solid(capsule(x, 14, x, 54, 13), SUN, outline=3.5, glint=line((x - 2, 17), (x - 2, 28)))


def hem(w, h):
    yield solid(wave(-40, w + 40, h - 150, 26, 5, h + 40), SEA, shade=0)
    yield stroke(wave(-40, w + 40, h - 130, 26, 5), WHITE, 4, 0.7, dash=(14, 14))
    yield fill(rect(0, h - 50, w, 50), darker(CORAL, 0.3))
    yield frill(w, h - 84, h - 5, CORAL, 12, stroke(line((0, h - 66), (w, h - 66)), CREAM, 4, dash=(14, 12)))


def porthole():
    yield fill(flower(5, 12, 236, 18), INK, 0.12)
    yield solid(flower(0, 0, 236, 18), CREAM)
    yield stroke(circle(0, 0, 203), PINK, 5, dash=(13, 13))
    yield solid(circle(0, 0, 182), tint(SKY, 0.72), [
        fill(wave(-200, 200, 60, 16, 4, 200), tint(SKY, 0.3)),
        group(duckling(), at=(-6, 6), scale=1.22, rotate=-5),
        solid(wave(-220, 220, 96, 18, 4.5, 220), SKY, shade=0, outline=3.5),
        shine(wave(-70, 10, 136, 8, 1.5), 5), shine(wave(40, 90, 150, 6, 1), 5),
        solid(cloud(-138, 88, 44, 20, 7, 2), WHITE, ink=SKY, outline=3.5),
        solid(cloud(138, 92, 40, 18, 7, 5), WHITE, ink=SKY, outline=3.5),
        solid(cloud(14, -112, 30, 11, 6, 3), WHITE, ink=SKY, outline=3.5),
        bubble(-100, -78, 27), bubble(-58, -126, 14), bubble(112, -104, 13)], ink=edge(SKY), shade=0)


def curtain(width, height):
    """Drawn 768 wide whatever its size, since it always spans the screen."""
    w, h = 768, height * 768 / width
    return group(cloth(w, h), rail(w), hem(w, h), group(porthole(), at=(w / 2, h / 2 - 10)), scale=width / w)


for suffix, width, height, density in (("4_3", 768, 1024, 1), ("16_10", 640, 960, 1.125), ("16_9", 640, 1136, 1.125),
                                       ("18_9", 976, 2048, 0.6875)):
    picture(f"TransazioneA_{suffix}.png", width, height, density=density, args=[width, height])(curtain)
