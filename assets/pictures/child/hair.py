"""Hair styles. Each has a front, over the face, and a back, behind the whole child."""

from dataclasses import dataclass

from kit import *

from .body import BOY, GIRL

GINGER, BLOND, CHESTNUT, HONEY = "#E08338", "#F7CB62", "#9A5F35", "#C98B45"
EBONY, COCOA, RAVEN, WALNUT = "#3F2B38", "#55352C", "#3F3852", "#6A422A"

NAPE = ellipse(0, 175, 143, 98)
GLINT = curve((-102, 100), (-78, 73), (-44, 57))


def _ring(cx, cy, rx, ry, start, end, count):
    return [(cx + x * rx, cy + y * ry) for x, y in (polar(0, 0, 1, start + (end - start) * i / (count - 1)) for i in range(count))]


def _dome(half_width, top, temple=196):
    """The outer edge of a head of hair, from the picture's right temple over to its left."""
    return [(half_width - 6, temple, 0), *_ring(0, 166, half_width, 166 - top, -4, -176, 9), (6 - half_width, temple, 0)]


CROWN = _dome(152, 26)
SLEEK = _dome(146, 34)


@dataclass
class Hairdo:
    """The drawings, and the shapes that bound them."""
    front: str
    back: str
    front_shape: Shape
    back_shape: Shape


class Salon:
    """Collects the locks and ornaments of one style."""

    def __init__(self, colour, accent):
        self.colour, self.accent = colour, accent
        self.dark = sum(channels(colour)) < 260
        self.strand = tint(colour, 0.17) if self.dark else mix(colour, edge(colour), 0.42)
        self.layers = {"front": [], "back": []}

    def add(self, layer, shape, drawing):
        self.layers[layer].append((shape, drawing))

    def lock(self, layer, shape, strands=None, glint=None, colour=None):
        colour = colour or self.colour
        gloss = glint and [shine(glint, 9, 0.28 if self.dark else 0.5)]
        self.add(layer, shape, solid(shape, colour, [strands and stroke(strands, self.strand, 3.8), gloss],
                                     ink=edge(self.colour), shade=8))

    def front(self, shape, strands=None, glint=GLINT):
        self.lock("front", shape, strands, glint)

    def back(self, shape, strands=None, deep=False):
        self.lock("back", shape, strands, colour=mix(self.colour, edge(self.colour), 0.3) if deep else None)

    def ornament(self, shape, colour=None, inside=None, layer="front"):
        self.add(layer, shape, solid(shape, colour or self.accent, inside, outline=3.5, glint=not inside))

    def bow(self, x, y, size, angle=0, layer="front"):
        wing = blob((0, 0, 0), (size * 0.6, -size * 0.58), (size, -size * 0.4), (size, size * 0.4), (size * 0.6, size * 0.58))
        folds = line((size * 0.2, 0), (size * 0.55, 0)).both().rotate(angle, (0, 0)).move(x, y)
        self.ornament(wing.both().rotate(angle, (0, 0)).move(x, y), inside=stroke(folds, darker(self.accent, 0.35), 3), layer=layer)
        self.ornament(circle(x, y, size * 0.24), layer=layer)

    def blossom(self, x, y, radius, colour=None):
        self.ornament(flower(x, y, radius), colour, fill(circle(x, y, radius * 0.3), SUN if self.accent != SUN else ORANGE))

    def band(self):
        arch = _ring(0, 176, 146, 116, 192, 348, 7)
        shape = limb(arch, 18)
        spots = union(circle(*point, 3.5) for point in curve(*arch).points(2))
        self.ornament(shape, inside=fill(spots, CREAM))

    def finish(self):
        if not self.layers["back"]:
            self.back(NAPE, deep=True)
        drawings = [svg(drawing for _, drawing in self.layers[layer]) for layer in ("front", "back")]
        return Hairdo(*drawings, *[union(shape for shape, _ in self.layers[layer]) for layer in ("front", "back")])


def _cap(*hairline, crown=CROWN):
    """The hairline runs from the picture's left temple to its right."""
    return blob(*crown, *hairline)


def _mirrored(*half):
    """A whole hairline from its left half, which ends in the middle."""
    return [*half, *[(-x, *rest) for x, *rest in half[-2::-1]]]


def _strands(*curves):
    return union(curve(*points) for points in curves)


def _curls(points, size=9):
    return union(arc(x, y, size, size, 170 + i * 67 % 90, 370 + i * 67 % 90) for i, (x, y) in enumerate(points))


def _parted(salon):
    """Combed back from a middle parting."""
    salon.front(_cap(*_mirrored((-131, 190), (-112, 150), (-58, 126), (0, 92, 0)), crown=SLEEK),
                _strands([(0, 92), (1, 64), (0, 34)], [(18, 76), (70, 102), (122, 128)], [(-18, 80), (-60, 104), (-104, 122)]))


def _fringe(salon, crown=CROWN):
    salon.front(_cap((-130, 196), (-118, 160), (-108, 126, 0), (-100, 136, 0), (-46, 135, 0), (-38, 112, 0), (-30, 135, 0), (44, 134, 0),
                     (52, 116, 0), (60, 135, 0), (100, 136, 0), (108, 126, 0), (118, 160), (130, 196), crown=crown),
                _strands([(-38, 112), (-32, 90), (-22, 72)], [(52, 116), (47, 94), (36, 74)], [(108, 126), (100, 102), (86, 84)]))


def _swept(salon, crown=CROWN):
    salon.front(_cap((-134, 186), (-122, 152, 0), (-50, 134), (16, 112), (54, 84, 0), (84, 122), (122, 152), (134, 188), crown=crown),
                _strands([(54, 84), (58, 66), (54, 46)], [(30, 76), (-20, 104), (-90, 122)], [(74, 80), (104, 108), (132, 134)]))


def cowlick(salon):
    tuft = blob((-24, 36, 0), (-12, 6), (24, -6, 0), (14, 8), (13, 20, 0), (28, 12), (48, 14, 0), (32, 38, 0))
    salon.front(tuft + _cap((-131, 184), (-120, 138, 0), (-96, 134), (-70, 112, 0), (-72, 134, 0), (-30, 128), (4, 102, 0), (4, 128, 0),
                            (46, 120), (76, 98, 0), (96, 126), (122, 142, 0), (132, 184)),
                _strands([(-70, 112), (-56, 94), (-40, 82)], [(4, 102), (16, 86), (22, 68)], [(76, 98), (74, 82), (66, 68)]))


def spikes(salon):
    tips = [(166, 128), (156, 66), (108, 24), (46, 2), (-22, -2), (-86, 18), (-142, 56), (-166, 122)]
    notches = [(143, 112), (122, 66), (72, 40), (14, 30), (-46, 36), (-102, 58), (-138, 104), (-149, 146)]
    outline = [(145, 196), (150, 150), *[point for pair in zip(tips, notches) for point in pair], (-145, 196), (-130, 190), (-118, 132),
               (-92, 116), (-70, 134), (-48, 108), (-18, 132), (4, 104), (34, 130), (54, 106), (84, 130), (96, 114), (118, 132), (130, 190)]
    salon.front(polygon(outline, 7), _strands([(4, 104), (4, 84), (12, 62)], [(54, 106), (62, 86), (78, 68)], [(-48, 108), (-48, 96), (-52, 86)]))


def mop(salon):
    salon.back(ellipse(0, 186, 152, 104), deep=True)
    salon.front(_cap((-140, 186), (-118, 164), (-106, 132, 0), (-96, 142, 0), (-62, 138), (-52, 116, 0), (-40, 138, 0), (6, 137), (18, 112, 0),
                     (28, 137, 0), (68, 138), (76, 120, 0), (90, 142, 0), (106, 134, 0), (118, 164), (140, 186), crown=_dome(162, 20)),
                _strands([(-52, 116), (-46, 92), (-30, 70)], [(18, 112), (18, 88), (12, 66)], [(76, 120), (72, 94), (56, 70)],
                         [(140, 164), (132, 120), (108, 88)]))


def quiff(salon):
    salon.front(_cap(*_mirrored((-132, 190), (-122, 142), (-98, 112), (0, 100)), crown=SLEEK), glint=None)
    salon.front(blob((84, 104, 0), (30, 116), (-50, 120), (-112, 98), (-136, 50, 0), (-108, 56, 0), (-102, 18, 0), (-72, 32, 0), (-40, 16),
                     (30, 20), (90, 54)),
                _strands([(68, 94), (0, 94), (-70, 84), (-108, 56)], [(66, 74), (10, 60), (-40, 54), (-72, 32)]),
                curve((-24, 34), (10, 35), (40, 44)))


def curtains(salon):
    salon.front(blob((154, 190, 0), (156, 134), (118, 60), (48, 32), (0, 44, 0), (-48, 32), (-118, 60), (-156, 134), (-154, 190, 0),
                     *_mirrored((-134, 182), (-120, 146, 0), (-112, 156, 0), (-84, 138), (-66, 116, 0), (-62, 134, 0), (-24, 116), (0, 82, 0))),
                _strands([(0, 82), (0, 44)], [(20, 66), (48, 88), (66, 116)], [(60, 62), (102, 98), (120, 146)], [(-66, 116), (-52, 94), (-34, 80)]))


def crop(salon):
    """Clipped short, with a lightning parting."""
    shape = _cap(*_mirrored((-133, 194, 0), (-126, 156), (-108, 144, 0), (-100, 114, 0), (0, 106)), crown=SLEEK)
    parting = stroke(line((64, 110), (76, 92), (88, 98), (100, 78)), tint(salon.colour, 0.4), 4.5)
    salon.add("front", shape, solid(shape, salon.colour, [dots(shape, salon.strand, 1.8, 15), parting, shine(GLINT, 9, 0.22)], shade=7))
    salon.back(NAPE.scale(0.97), deep=True)


def curls(salon):
    rim = _ring(0, 160, 148, 122, 168, 372, 13)
    salon.front(scallop(rim + [(126, 160), (104, 126), (64, 116), (22, 112), (-22, 112), (-64, 116), (-104, 126), (-126, 160)], 0.5),
                _curls(_ring(0, 160, 124, 94, 200, 340, 8) + _ring(0, 150, 72, 54, 225, 315, 4)), None)


def afro(salon):
    salon.back(cloud(0, 132, 168, 134, 19, bulge=0.42), _curls(_ring(0, 134, 148, 112, 170, 370, 12), 8))
    hairline = scallop([(-150, 190), *_ring(0, 150, 146, 108, 186, 354, 8), (150, 190), (128, 178), (116, 144), (88, 120), (46, 108), (0, 105),
                        (-46, 108), (-88, 120), (-116, 144), (-128, 178)], 0.28)
    salon.add("front", hairline, [clip(ellipse(0, 200, 140, 122), stroke(hairline, edge(salon.colour), 9)),
                                  fill(hairline, salon.colour), stroke(_curls(_ring(0, 150, 112, 76, 205, 335, 7), 8), salon.strand, 3.8)])


def twists(salon):
    for i, angle in enumerate([*range(192, 270, 12), *range(348, 270, -12)]):
        droop = (angle - 270) * 0.2 + (6 if angle > 270 else -6)
        spine = [polar(0, 166, 104, angle), polar(0, 166, 138, angle + droop * 0.35), polar(0, 166, 150 + 6 * (i % 2), angle + droop)]
        salon.back(limb(spine, 31), union(line((x - 7, y + 3), (x + 7, y - 3)) for x, y in spine[1:]))
    salon.back(NAPE, deep=True)
    salon.front(_cap(*_mirrored((-132, 190), (-122, 146), (-96, 116), (0, 104)), crown=SLEEK), glint=None)
    for x in (-96, 96, -58, 58, -20, 20):
        top = 62 + abs(x) ** 2 / 420
        salon.front(limb([(x * 0.8, top), (x * 0.98, top + 22), (x * 1.04, top + 48)], 26),
                    union(line((x * k - 8, top + dy + 3), (x * k + 8, top + dy - 3)) for k, dy in ((0.94, 16), (1.02, 36))), None)


def high_top(salon):
    salon.lock("front", _cap(*_mirrored((-133, 194, 0), (-126, 156), (-108, 142, 0), (-100, 112, 0), (0, 106)), crown=SLEEK),
               colour=mix(salon.colour, MUD, 0.35))
    top = [(-116, 104), (-118, 70), (-112, 36), (-82, 16), (-42, 9), (0, 7), (42, 9), (82, 16), (112, 36), (118, 70), (116, 104),
           (78, 108), (40, 106), (0, 105), (-40, 106), (-78, 108)]
    salon.front(scallop(top, 0.3), _curls([(x, y + abs(x) * 0.08) for y, xs in ((36, range(-75, 90, 50)), (72, range(-100, 110, 50))) for x in xs], 7), None)


def pigtails(salon):
    tail = blob((128, 118), (166, 108), (194, 156), (192, 226), (200, 282, 0), (176, 272, 0), (166, 298, 0), (142, 250), (138, 180))
    salon.back(tail.both(), _strands([(168, 136), (178, 190), (176, 272)]).both())
    salon.back(NAPE, deep=True)
    _fringe(salon)
    for side in (-1, 1):
        salon.bow(side * 140, 112, 30, side * 58)


def bob(salon):
    salon.back(symmetric((0, 60), (130, 100), (166, 200), (166, 286), (128, 322), (0, 312)),
               _strands([(152, 250), (146, 290), (126, 312)]).both(), deep=True)
    _fringe(salon, _dome(161, 24, temple=216))
    salon.ornament(heart(122, 122, 13).rotate(40), PINK)
    salon.ornament(heart(96, 90, 21).rotate(25))


def long_hair(salon):
    salon.back(symmetric((0, 60), (128, 96), (164, 190), (160, 270), (174, 340), (156, 398), (124, 412, 0), (110, 396, 0), (84, 410), (0, 390)),
               _strands([(146, 256), (154, 330), (138, 388)], [(122, 296), (126, 344), (110, 396)]).both(), deep=True)
    _swept(salon)
    salon.band()
    salon.bow(-84, 76, 36, -28)


def _plait(salon, layer, points, width):
    spine = curve(*points).points(3)
    x, y = spine[-1]
    salon.lock(layer, blob((x, y, 0), (x + 19, y + 26), (x + 12, y + 50, 0), (x + 2, y + 40, 0), (x - 10, y + 52, 0), (x - 18, y + 26)))
    for i, (px, py) in reversed(list(enumerate(spine[:-1]))):
        salon.lock(layer, ellipse(px + (4 if i % 2 else -4), py + 6, width / 2 - i * 0.6, 17).rotate(-28 if i % 2 else 28))
    salon.bow(x, y + 4, 22, layer=layer)


def plaits(salon):
    salon.back(NAPE.scale(1.04), deep=True)
    for side in (-1, 1):
        _plait(salon, "back", [(side * 136, 232), (side * 146, 290), (side * 160, 346)], 46)
    _parted(salon)
    salon.blossom(98, 104, 23, CREAM)


def ponytail(salon):
    salon.back(blob((76, 56), (104, 10), (160, 12), (194, 76), (192, 166), (202, 240, 0), (180, 228, 0), (172, 262, 0), (146, 200), (130, 110)),
               _strands([(122, 36), (164, 66), (174, 150), (180, 228)]))
    salon.back(NAPE, deep=True)
    _swept(salon, SLEEK)
    salon.ornament(union(circle(x, y, 13) for x, y in ((82, 50), (101, 60), (116, 76))))
    salon.ornament(star(-100, 116, 19).rotate(-15), SUN)


def buns(salon):
    for side in (-1, 1):
        salon.back(circle(side * 112, 56, 48), arc(side * 114, 54, 30, 30, 150, 400) + arc(side * 116, 52, 13, 13, 200, 470))
    salon.back(NAPE, deep=True)
    _fringe(salon)
    for side in (-1, 1):
        salon.blossom(side * 112, 88, 22)


def top_knot(salon):
    salon.back(cloud(0, 28, 54, 38, 10, bulge=0.4), _curls([(-28, 18), (4, 6), (32, 20)], 8))
    salon.back(NAPE, deep=True)
    ringlet = limb([(124, 160), (132, 196), (122, 222), (130, 246), (122, 262)], 13, 6).both()
    salon.front(ringlet.scale(1.04, 1), glint=None)
    _parted(salon)
    salon.bow(0, 50, 42)


def puffs(salon):
    for side in (-1, 1):
        salon.back(cloud(side * 122, 62, 54, 54, 11, bulge=0.45), _curls(_ring(side * 124, 60, 32, 32, 150, 390, 5), 7))
    salon.back(NAPE, deep=True)
    _parted(salon)
    for side in (-1, 1):
        salon.ornament(union(circle(side * x, y, 11.5) for x, y in ((80, 62), (97, 74), (112, 89), (124, 106))))


def flowered_afro(salon):
    afro(salon)
    salon.band()
    salon.blossom(96, 80, 34, CREAM)


def beaded_braids(salon):
    for i, (x, end) in enumerate(((116, 318), (142, 306), (167, 276))):
        for side in (-1, 1):
            spine = [(side * (x - 44), 110), (side * (x - 6), 190), (side * x, end)]
            salon.back(limb(spine, 22), union(line((px - 6, py + 3), (px + 6, py - 3)) for px, py in curve(*spine).points(6)))
            for bead in range(2):
                salon.ornament(circle(side * x, end + 6 + 19 * bead, 10), (CORAL, SUN, SEA, PINK)[(i + 2 * bead) % 4], layer="back")
    rows = _strands(*[[(x, 108 + x * x / 330), (x * 0.94, 80 + x * x / 420), (x * 0.7, 34 + x * x / 600)] for x in range(-112, 113, 32)])
    salon.front(_cap(*_mirrored((-131, 190), (-118, 148), (-76, 116), (0, 104)), crown=SLEEK), rows, None)


def ringlets(salon):
    half = [(56, 38), (108, 62), (146, 108), (162, 162), (170, 218), (174, 274), (162, 326), (122, 356), (70, 352)]
    salon.back(scallop([(0, 32), *half, *[(-x, y) for x, y in half[::-1]]], 0.4),
               _curls([(152, 268), (138, 312), (106, 330), (152, 170)], 10).both())
    salon.front(scallop([*_ring(0, 168, 142, 124, 172, 368, 10), (126, 170), (104, 132), (66, 112), (34, 96), (-6, 116), (-54, 122), (-100, 134), (-126, 170)], 0.4),
                _curls([(-112, 112), (-70, 84), (-20, 76), (72, 76), (116, 116)]), None)
    salon.blossom(-104, 92, 29)


STYLES = {
    (BOY, 1): [(cowlick, GINGER), (spikes, BLOND), (mop, CHESTNUT), (curls, HONEY)],
    (BOY, 2): [(curls, EBONY), (crop, EBONY), (twists, COCOA), (high_top, EBONY)],
    (BOY, 3): [(mop, RAVEN), (spikes, RAVEN), (curtains, COCOA), (quiff, RAVEN)],
    (BOY, 4): [(curls, WALNUT), (quiff, COCOA), (cowlick, EBONY), (afro, WALNUT)],
    (GIRL, 1): [(pigtails, BLOND, CORAL), (plaits, GINGER, SEA), (long_hair, CHESTNUT, PINK), (ponytail, HONEY, PLUM)],
    (GIRL, 2): [(puffs, EBONY, SUN), (beaded_braids, EBONY), (flowered_afro, COCOA, CORAL), (top_knot, EBONY, PINK)],
    (GIRL, 3): [(bob, RAVEN, CORAL), (buns, RAVEN, PINK), (long_hair, RAVEN, SKY), (pigtails, COCOA, SUN)],
    (GIRL, 4): [(ringlets, WALNUT, PINK), (ponytail, COCOA, CORAL), (plaits, EBONY, SUN), (top_knot, WALNUT, SEA)],
}


def hairdo(sex, skin, style, colour=None):
    """Style 1 to 4 of that child, in its own colour unless another is given."""
    dress, own_colour, *accent = STYLES[sex, skin][style - 1]
    salon = Salon(colour or own_colour, accent[0] if accent else CORAL)
    dress(salon)
    return salon.finish()
