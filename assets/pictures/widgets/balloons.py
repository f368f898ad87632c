"""The thought balloons, in which the child dreams of the next place to go."""

from kit import *

SHEET = "Baloons_Baloons.plist"
# Pages hang the picture's right edge off the screen, so the cloud keeps clear of it.
SIZE = (384, 330)
MIDDLE = (190, 130)
RIM = mix(SKY, INK, 0.4)


def park():
    yield gradient(rect(-130, -110, 260, 220), tint(SKY, 0.35), tint(SKY, 0.8))
    yield solid(circle(56, -46, 18), SUN, outline=3)
    yield fill(ellipse(0, 96, 170, 66), tint(LEAF, 0.2))
    yield solid(rect(-48, -6, 19, 58, 6), WOOD, outline=3.5)
    yield solid(cloud(-38, -28, 36, 28, 8, 3), LEAF, [fill(circle(x, y, 5), CORAL) for x, y in ((-56, -22), (-32, -44), (-20, -16))],
                outline=3.5)
    yield solid(splat(14, 64, 28).scale(1.2, 0.42), MUD, outline=2.5)
    yield solid(circle(50, 28, 22), CORAL, fill(star(50, 28, 14), CREAM), outline=3.5)


def bathroom():
    yield tiles((-130, -110, 260, 220), tint(SEA, 0.72), 36, accent=tint(SKY, 0.55))
    yield fill(rect(-130, 56, 260, 60), tint(WOOD, 0.5))
    yield solid(limb([(-62, 0), (-62, -42), (-48, -58), (-32, -52)], 7), tint(PLUM, 0.6), outline=3)
    yield solid(blob((-44, -42, 0), (-34, -58), (-16, -54, 0)), SUN, outline=3)
    yield [fill(drop(x, y, 3.2), SKY) for x, y in ((-30, -32), (-18, -38), (-17, -24))]
    yield solid(ellipse(48, -30, 9, 4.5), ORANGE, outline=2.5)
    yield solid(circle(30, -32, 15) + ellipse(22, -10, 24, 14), SUN, fill(circle(35, -35, 2.8), INK), outline=3)
    yield solid(cloud(0, 2, 64, 12, 11, 4), WHITE, ink=SKY, outline=3)
    yield solid(ellipse(-42, 66, 11, 9).both(), SUN, outline=3)
    yield solid(symmetric((0, 10), (72, 10, 0), (66, 44), (42, 62), (0, 64)), CORAL,
                [daisy(x, 40, 9) for x in (-30, 0, 30)], outline=3.5, glint=curve((-60, 26), (-56, 42), (-46, 51)))
    yield solid(capsule(-74, 11, 74, 11, 13), WHITE, outline=3.5)
    yield bubble(68, -26, 9), bubble(8, -62, 8)


def bedroom():
    yield fill(rect(-130, -110, 260, 220), tint(PINK, 0.65))
    yield dots((-130, -110, 260, 220), tint(PINK, 0.35), 3.5, 30)
    yield fill(rect(-130, 58, 260, 60), tint(WOOD, 0.5))
    yield solid(rect(-40, 56, 14, 16, 5).both(), MUD, outline=3)
    yield solid(symmetric((0, -72), (34, -65), (52, -52, 0), (52, 62, 0), (0, 62)), WOOD, outline=3.5)
    yield fill(rect(-43, -46, 86, 98, 5), tint(WOOD, 0.68))
    yield fill(heart(0, -58, 7), CREAM)
    yield solid(polygon([(-47, -47), (-80, -38), (-80, 50), (-47, 56)], 5).both(), PLUM,
                fill(circle(-70, 8, 4.5).both(), SUN), outline=3.5, shade=4)
    yield stroke(line((-42, -37), (42, -37)) + line((0, -37), (0, -24)), MUD, 3.5)
    yield solid(polygon([(-20, 14), (20, 14), (30, 44), (-30, 44)], 5), SEA, dots((-30, 16, 60, 30), CREAM, 2.5, 14), outline=3)
    yield solid(polygon([(-10, -28), (0, -23), (10, -28), (22, -26), (38, -8), (27, 1), (21, -5), (21, 19), (-21, 19), (-21, -5),
                         (-27, 1), (-38, -8), (-22, -26)], 3), CORAL, fill(star(0, -2, 11), CREAM), outline=3)


def balloon(size=0, scene=None, scene_size=1, puffs=3):
    for x, y, radius in ((24, 308, 10), (52, 280, 15), (88, 243, 21))[:puffs]:
        yield solid(circle(x, y, radius), WHITE, ink=RIM, outline=4)
    if size:
        window = ellipse(0, 0, 106, 87)
        view = scene and group(clip(window, scene()), stroke(window, tint(SKY, 0.4), 3), scale=scene_size)
        yield group(solid(cloud(0, 0, 116, 97, 11, bulge=0.42), WHITE, ink=RIM, shade=6), view,
                    at=between((100, 228), MIDDLE, min(size, 1)), scale=size)


def frame(name, density, *look, file=False):
    picture(name, *SIZE, density=density, sheet=SHEET, file=file, args=look)(balloon)
    return name


# Frames that only flash by take few pixels.
GROWING = [frame("baloon0.png", 1, 0, None, 1, 1, file=True), frame("baloon1.png", 1, 0, None, 1, 2), frame("baloon2.png", 1),
           frame("baloon3.png", 0.6, 0.4), frame("baloon4.png", 0.6, 0.75)]
FULL = {"Empty": [frame("baloon5.png", 0.6, 1.05), frame("baloon_empty.png", 1, 1)]}
for place in park, bathroom, bedroom:
    name = place.__name__
    FULL[name.title()] = [frame(f"baloon_{name}0.png", 0.6, 1.05, place, 0.7), frame(f"baloon_{name}.png", 1.4, 1, place)]

animations("Baloons_SheetAnimations.plist", {
    f"Baloon{place}_{way}": dict(frames=(GROWING + frames)[::order], delay=0.07)
    for place, frames in FULL.items() for way, order in (("in", 1), ("out", -1))})
