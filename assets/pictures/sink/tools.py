"""Soap, towel, toothbrush and hair dryer. A finger holds each by the middle of its picture."""

from kit import *

MINT = "#8FE8D2"


@picture("saponetta_sinkpage.png", 154, 112)
def soap():
    bar = rect(12, 20, 128, 70, 32)
    yield solid(bar.move(0, 8) + bar, darker(PINK, 0.2), ink=edge(PINK), shade=0)
    yield solid(bar.move(0, -2).scale(1, 0.92), PINK, outline=0, shade=0, glint=curve((25, 50), (30, 36), (46, 29)))
    yield stroke(ellipse(76, 54, 38, 21), tint(PINK, 0.55), 4), fill(heart(76, 55, 14), CREAM)
    yield solid(union(circle(112, 22, 13), circle(129, 30, 12), circle(97, 22, 8)), WHITE, ink="#A5D8F3", outline=3, shade=0)
    yield bubble(142, 11, 7), bubble(12, 84, 8)


def chick(x, y, size):
    yield group(fill(blob((-26, -2, 0), (-8, 0), (14, -4), (22, 10), (4, 22), (-18, 17)) + circle(10, -13, 13), SUN),
                fill(leaf(19, -12, 33, -10, 9), ORANGE), fill(circle(13, -16, 2.2), INK),
                stroke(arc(-3, 6, 9, 7, 10, 150), ORANGE, 2.5), at=(x, y), scale=size / 50)


@picture("asciuga_chiuso_sinkpage.png", 230, 150)
def folded_towel():
    """The screen's edge cuts off the first 85 points."""
    for y in 92, 58, 24:
        fold = rect(95, y, 126, 42, (12, 21, 21, 12))
        yield solid(fold, PLUM, [fill(rect(x, y, 7, 42), CREAM) for x in (108, 121)], glint=y == 24 and line((192, 32), (206, 34)))
        if y > 24:
            yield stroke(line((95, y + 24), (196, y + 24)), edge(PLUM), 3, 0.7)
    yield chick(164, 45, 34)


@picture("asciuga_aperto_sinkpage.png", 270, 250)
def open_towel():
    cloth = blob((36, 26, 0), (134, 34), (232, 18, 0), (240, 116), (254, 210, 0), (190, 224), (110, 214), (24, 226, 0), (34, 124))
    hem = curve((30, 222), (110, 212), (190, 222), (248, 208))
    yield [stroke(line((x, y), (x + 1, y + 17)), colour, width) for colour, width in ((edge(PLUM), 11), (CREAM, 5.5))
           for x, y in hem.points(5)]
    bands = [stroke(curve((10, y + 8), (110, y), (190, y + 8), (260, y - 8)), CREAM, 8) for y in (176, 192)]
    folds = [stroke(curve((x, 30), (x + lean, 70), (x + lean, 110)), darker(PLUM), 4) for x, lean in ((74, -6), (200, 6))]
    yield solid(cloth, PLUM, [dots(cloth, tint(PLUM, 0.25), 3, 22), bands, folds, chick(132, 104, 92)],
                glint=curve((49, 84), (50, 60), (50, 42)))


def toothbrush():
    """Lies round (0, 0), with its head 100 points to the left."""
    yield solid(rect(-126, -18, 54, 30, 5), WHITE, [stroke(line((x, -18), (x, 12)), SKY, 4) for x in (-115, -104, -93, -82)],
                outline=3.5, ink=edge(SKY), shade=0)
    paste = blob((-128, -24), (-116, -35), (-100, -31), (-84, -36), (-68, -40, 0), (-72, -22), (-100, -16))
    yield solid(paste, MINT, stroke(curve((-126, -24), (-112, -28), (-96, -24), (-72, -32)), WHITE, 4), outline=3, shade=0)
    handle = limb([(-122, 17), (-70, 17), (-30, 10), (20, 4), (108, 6)], 15, 36)
    yield solid(handle, ORANGE, [fill(capsule(4, 5, 66, 4, 13), SUN), fill(star(98, 6, 11), CREAM)],
                glint=line((-56, 12), (-24, 5)))


picture("spazzolino_sinkpage.png", 286, 92, origin="centre")(toothbrush)


@picture("bicchiere_vuoto_sinkpage.png", 134, 250, args=[False])
@picture("bicchiere_pieno_sinkpage.png", 134, 250, args=[True])
def glass(with_brush):
    cup = blob((17, 134, 0), (67, 143), (117, 134, 0), (111, 190), (103, 232), (67, 242), (31, 232), (23, 190))
    mouth = ellipse(67, 134, 50, 12)
    yield solid(cup + mouth, SEA, shade=0), fill(ellipse(67, 134, 44, 8), edge(SEA))
    if with_brush:
        yield group(toothbrush(), at=(72, 116), rotate=97, scale=0.8)
    tooth = symmetric((67, 170), (80, 165), (91, 177), (87, 197), (81, 217), (73, 211), (67, 201), x=67)
    face = [fill(circle(59, 182, 2.4) + circle(75, 182, 2.4), INK), stroke(arc(67, 186, 6, 5, 20, 160), INK, 2.2),
            fill(circle(53, 189, 3.4) + circle(81, 189, 3.4), PINK)]
    yield solid(cup, SEA, [fill(tooth, WHITE), face, fill(sparkle(99, 160, 8), CREAM)], outline=0, glint=line((29, 156), (34, 204)))
    yield stroke(arc(67, 133, 48, 10, 0, 180), tint(SEA, 0.5), 5)


@picture("phon_sinkpage.png", 330, 168)
def hair_dryer():
    """At rest the screen shows at least its first 240 points across and 112 down."""
    cord = curve((204, 100), (232, 108), (250, 90), (238, 80), (234, 104), (262, 122), (284, 104), (272, 96), (272, 124), (304, 142))
    yield stroke(cord, edge(PLUM), 10), stroke(cord, tint(PLUM, 0.3), 4.5)
    yield solid(rect(298, 132, 24, 24, 8).rotate(20), PLUM, outline=3.5)
    yield solid(limb([(146, 58), (172, 82), (202, 94)], 38, 31), CORAL, fill(capsule(180, 84, 194, 90, 11), CREAM))
    yield solid(polygon([(10, 14), (50, 26), (50, 64), (10, 76)], 8), SUN, glint=line((19, 26), (19, 42)))
    barrel = blob((44, 22, 0), (100, 14), (152, 7), (188, 22), (188, 64), (152, 80), (100, 74), (44, 68, 0))
    yield solid(barrel, CORAL, [fill(rect(58, 0, 10, 90), CREAM), fill(circle(150, 44, 25), CREAM), daisy(150, 44, 19, SKY)],
                glint=curve((80, 26), (100, 23), (118, 20)))
