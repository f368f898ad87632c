"""The mud fight's landscape, its gauge and the splash of a miss.

The shed, the hay, the tree and the two near hedges each hide a child, in the squarest window as in the longest.
"""

from kit import *
from pictures.house.outside import LAWN, bird, fence, sky, tulip

from .landscape import *

BARK = tint(WOOD, 0.08)
HAY = mix(tint(SUN, 0.3), WOOD, 0.12)
EARTH = mix(SAND, WOOD, 0.35)
PUDDLE = mix(MUD, WOOD, 0.55)
GROUND_DENSITY = 0.8

picture("sky_war_zoom.png", *STRETCHED, density=0.4)(sky)


@picture("colline_war_zoom.png", 880, 1160, density=0.5)
def hills():
    """The house stands between x = 100 and x = 350, where there is nothing but its lawn."""
    yield fill(hill([(400, 240), (540, 196), (680, 206), (800, 168), (890, 176)], 500), FAR_HILL)
    yield [far_tree(x, y, 0.6, FAR_HILL, slim=True) for x, y in ((520, 203), (540, 200), (770, 177))]
    yield fill(hill([(400, 280), (600, 232), (760, 236), (890, 214)], 600), NEAR_HILL)
    yield fill(hill([(-10, 168), (106, 176), (220, 188), (340, 200.6), (460, 226), (640, 290), (890, 320)], 1160), LAWN)
    yield [far_tree(x, y, size, LAWN, slim) for x, y, size, slim in
           ((26, 182, 1.3, False), (66, 180, 1, True), (392, 220, 1.25, False), (436, 230, 1, True), (500, 254, 1.15, False))]
    lane = blob((-10, 226, 0), (120, 240), (270, 256), (400, 304), (478, 400), (474, 560), (560, 1160, 0), (300, 1160, 0), (340, 560),
                (400, 420), (362, 334), (258, 280), (116, 254), (-10, 236, 0))
    yield fill(lane, SAND)
    yield group(meadow((0, 600, 1460, 700), 60, 3, lambda x, y: 440 < x < 860), scale=0.6)


def splotch(x, y, radius, seed):
    return fill(splat(x, y, radius, seed), PUDDLE)


def shed():
    wall = polygon([(-10, 232), (162, 250), (162, 520), (-10, 520)], 4)
    paint = tint(SKY, 0.25)
    yield solid(wall, paint, [stripes(wall, darker(paint, 0.14), 3, 29, 90), splotch(132, 420, 17, 3)], outline=0, shade=10)
    door = rect(18, 372, 84, 148, (40, 40, 0, 0))
    yield fill(door.scale(1.16, 1.08).move(0, -6), CREAM)
    yield solid(door, tint(CORAL, 0.25), [fill(heart(60, 416, 14), CREAM), fill(circle(86, 460, 5), SUN)], outline=0, shade=5)
    yield fill(circle(76, 316, 30), CREAM), fill(circle(76, 316, 22), tint(SUN, 0.4))
    yield stroke(line((52, 316), (100, 316)) + line((76, 292), (76, 340)), CREAM, 5)
    yield fill(union(circle(x, 250 + x * 0.12, 12) for x in range(-2, 165, 23)), CREAM)
    yield solid(polygon([(-14, 216), (172, 238), (174, 270), (-14, 248)], 10), tint(CORAL, 0.15), outline=0, shade=7)
    yield foliage(140, 514, 26, 12, FOLIAGE[2], 4)


def bale(x, y, width, height=92):
    block = rect(x, y, width, height, 18)
    straws = union(line((x + 12 + i * 53 % (width - 44), y + 14 + i * 11), (x + 36 + i * 53 % (width - 44), y + 12 + i * 11)) for i in range(7))
    twine = union(curve((x + width * u, y - 4), (x + width * u + 4, y + height / 2), (x + width * u, y + height + 4)) for u in (0.27, 0.72))
    wisps = union(leaf(x + 8, y + 30 + dy, x - 13, y + 22 + 1.6 * dy, 6) for dy in (0, 9, 17))
    return fill(wisps, HAY), solid(block, HAY, [stroke(straws, mix(HAY, WOOD, 0.5), 3), stroke(twine, tint(CORAL, 0.2), 5)], outline=0, shade=9)


def hay():
    yield shadow(610, 548, 160, 14), fill(rect(544, 300, 180, 244), darker(HAY, 0.35))
    yield bale(470, 456, 140), bale(606, 456, 150), bale(506, 367, 130), bale(632, 367, 130), bale(530, 270, 176, 100)
    yield splotch(560, 500, 20, 5), bird(492, 457, SKY, mirror=True)


def trunk():
    wood = blob((664, 676, 0), (686, 630), (688, 480), (692, 330), (700, 200), (672, 90, 0), (790, 90, 0), (790, 684, 0), (730, 684))
    grain = stroke(union(curve((x, y), (x + 4, y + 36), (x, y + 74)) for x, y in ((724, 200), (752, 290), (712, 440), (748, 520), (716, 580))), darker(BARK), 4)
    hollow = [fill(ellipse(736, 392, 24, 31), darker(BARK)), fill(ellipse(736, 394, 17, 24), darker(MUD, 0.3))]
    yield solid(wood, BARK, [grain, hollow], outline=0, shade=0)
    yield foliage(650, 40, 96, 66, FOLIAGE[0], 2), foliage(760, 110, 84, 62, FOLIAGE[1], 5), foliage(720, 10, 90, 52, FOLIAGE[2], 7)
    yield [solid(circle(x, y, 12), CORAL, outline=0, glint=True) for x, y in ((600, 64), (654, 92), (716, 136), (752, 84), (690, 30))]


def puddle(x, y, size, mirror=False):
    mud = blob((-110, 2), (-76, -24), (-20, -22), (30, -32), (96, -18), (108, 10), (56, 22), (0, 32), (-62, 24))
    ripples = stroke(arc(-30, 4, 34, 9, 20, 200) + arc(50, -8, 22, 6, -20, 160), tint(PUDDLE, 0.35), 3)
    drops = fill(ellipse(128, -12, 10, 4) + ellipse(-122, 22, 12, 5) + ellipse(88, 34, 8, 4), PUDDLE)
    return group(fill(mud, darker(PUDDLE)), clip(mud, fill(mud.move(0, 6), PUDDLE)), ripples, drops, at=(x, y), scale=size, mirror=mirror)


def pail(x, y):
    tin = polygon([(-30, -52), (30, -52), (23, 0), (-23, 0)], 6)
    return group(shadow(0, 0, 36), solid(capsule(14, -60, 34, -104, 9), tint(CORAL, 0.2), outline=0, shade=2),
                 solid(cloud(0, -58, 20, 9, 7), PUDDLE, outline=0), solid(tin, tint(PLUM, 0.3), fill(star(0, -22, 13), CREAM), outline=0, shade=6),
                 fill(rect(-34, -58, 68, 11, 5), tint(PLUM, 0.55)), at=(x, y))


@picture("parco_war_zoom.png", *STRETCHED, density=GROUND_DENSITY)
def ground():
    yield fence(150, 300, 528, 0.9)
    lawn = hill([(-10, 506), (200, 522), (400, 540), (600, 530), (780, 520)], 1280)
    yield fill(lawn.move(0, -5), mix(LAWN, LEAF, 0.55)), gradient(lawn, MEADOW, LAWN, mix(LAWN, LEAF, 0.5))
    yard = blob((332, 528, 0), (418, 530, 0), (436, 620), (520, 720), (690, 810), (730, 980), (660, 1130), (384, 1210), (110, 1130), (36, 970),
                (90, 800), (260, 716), (336, 620))
    yield fill(yard, SAND), glow(384, 960, 320, EARTH, 0.9, ry=220)
    yield puddle(430, 770, 0.72), puddle(220, 890, 1.05, True), puddle(480, 1040, 1.45)
    yield [fill(ellipse(x + i % 2 * 20, y - i * 27, 8, 10).rotate(20), PUDDLE, 0.55) for x, y, count in ((236, 1090, 5), (372, 720, 5)) for i in range(count)]
    yield meadow((14, 560, 740, 600), 26, 4, lambda x, y: abs(x - 384) < 80 + max(0, y - 620) * 1.6 or x > 640 and y < 700)
    yield toadstool(54, 680), toadstool(88, 690, 0.65), pail(196, 640), butterfly(296, 590, tint(PLUM, 0.15), 20)
    yield hay(), shadow(730, 680, 96, 14), shadow(70, 521, 110, 10), shed(), trunk()


@picture("parco_over_1.png", STRETCHED[0], 700, density=GROUND_DENSITY)
def overlay():
    return shed(), trunk()


@picture("cespugli_war_zoom.png", *STRETCHED, density=0.7)
def hedges():
    yield foliage(384, 1300, 130, 40, FOLIAGE[0], 9)
    yield tulip(300, 1262, CORAL, 1.6), tulip(462, 1262, SUN, 1.6)
    for x, lean, seed, blossom in (70, 1, 3, CREAM), (668, -1, 7, tint(PINK, 0.3)):
        yield foliage(x, 1236, 150, 72, FOLIAGE[0], seed + 2), foliage(x - lean * 30, 1256, 110, 62, FOLIAGE[1], seed, blossom)
        yield foliage(x + lean * 140, 1276, 62, 46, FOLIAGE[2], seed + 1)


# The gauge. Its needle starts at CLEAN and turns by 32 degrees a splat.

GAUGE = dict(width=230, height=230, origin="centre")
CLEAN = 190
LAMPS = [polar(0, 0, 88, angle) for angle in (218, 322)]


def lamps(colour):
    return [solid(circle(x, y, 19), colour, outline=4, ink=edge(CORAL), glint=True) for x, y in LAMPS]


@picture("dirtymeter_base.png", **GAUGE)
def dial():
    yield lamps(tint(CORAL, 0.5))
    yield solid(circle(0, 0, 80), SEA, glint=arc(0, 0, 74, 74, 235, 262))
    yield solid(circle(0, 0, 67), CREAM, outline=3, ink=edge(SEA), shade=0)
    yield [stroke(arc(0, 0, 50, 50, CLEAN + 32 * i + 10, CLEAN + 32 * i + 22), colour, 17) for i, colour in enumerate((SKY, LEAF, SUN, ORANGE, CORAL))]
    yield solid(drop(-36, 28, 11), SKY, outline=2.5, glint=True), fill(sparkle(-12, 46, 9), SUN)
    yield solid(splat(32, 28, 17, 3), MUD, outline=2)


@picture("DirtyMeter_LuciRosse.png", **GAUGE)
def lights():
    rays = union(line(polar(x, y, 28, angle + turn), polar(x, y, 38, angle + turn)) for (x, y), angle in zip(LAMPS, (218, 322)) for turn in (-44, 0, 44))
    return cut(circle(0, 0, 85), [glow(x, y, 44, CORAL, 0.9) for x, y in LAMPS], stroke(rays, SUN, 6), lamps("#FF3B3B"))


@picture("dirtymeter_lancetta.png", 230, 230, origin=(-0.49 * 230, -0.52 * 230))
def needle():
    yield solid(limb([(0, 0), polar(0, 0, 52, CLEAN)], 14, 4), INK, outline=2, ink=WHITE, shade=0)
    yield solid(circle(0, 0, 11), CORAL, outline=3, glint=True)


for number, reach in (1, 170), (2, 280):
    @picture(f"sabbia{number}.png", 720, 720, origin="centre", density=0.25, sheet="sabbia_UntitledSheet.plist", args=[reach])
    def splash(reach):
        """Shown at a quarter of its size at most."""
        crown = union([limb([(0, 20), polar(0, 0, reach * (0.62 + i % 2 * 0.2), angle)], 60, 54) for i, angle in enumerate(range(198, 350, 36))],
                      ellipse(0, 24, reach * 0.8, 48))
        drops = [circle(*polar(0, 0, reach * 1.12, angle), 22) for angle in range(185, 360, 34)]
        return solid(union(crown, drops), WOOD, outline=14, shade=22)
