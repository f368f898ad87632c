"""The wardrobe: four pairs of socks, four tops and four bottoms for each sex."""

from dataclasses import dataclass

from kit import *

from .body import BOY, GIRL, STANDING, foot, sleeve, trouser_leg

SOCKS, TOP, BOTTOM = "calze", "maglia", "pantaloni"
DENIM, NAVY = "#5B94DB", "#4D63B0"

# Patterns reach well beyond any garment, so that they also fill it crumpled or rolled up.
CLOTH = (-210, 290, 420, 420)


@dataclass
class Garment:
    shape: Shape
    colour: str
    details: list

    def draw(self):
        return solid(self.shape, self.colour, self.details, shade=9)


def _patch(shape, colour, inside=None):
    return solid(shape, colour, inside, outline=2.5, shade=3)


def _band(y, height, colour, reach=60):
    """Across a limb."""
    return [fill(rect(-reach, y, 2 * reach, height), colour), stroke(line((-reach, y), (reach, y)), edge(colour), 2.5, 0.6)]


def _cuff(pose, length, colour, height=13):
    return cut(_trunk(), pose.on_arms(_band(length - height, height + 14, colour, reach=42)))


def _hem(y, colour, reach=92):
    top = curve((-reach, y - 4), (0, y + 2), (reach, y - 4))
    return [fill(blob((-reach, y - 4, 0), (0, y + 2), (reach, y - 4, 0), (reach + 8, y + 44, 0), (-reach - 8, y + 44, 0)), colour),
            stroke(top, edge(colour), 2.5, 0.6)]


def _stitches(shape, colour=CREAM):
    return stroke(shape, colour, 2.2, 0.85, dash=(5, 6))


def _buttons(points, colour=CREAM, radius=5):
    return [solid(circle(x, y, radius), colour, outline=2, shade=0) for x, y in points]


def _eyes(x, y, radius=4, cx=0):
    return [[fill(circle(cx + dx, y, radius), INK), fill(circle(cx + dx - radius * 0.3, y - radius * 0.35, radius * 0.35), WHITE)] for dx in (-x, x)]


def _trunk(hem=502, flare=88):
    return symmetric((0, 316), (36, 316, 0), (64, 328), (77, 390), (84, 450), (flare, hem - 8), (flare - 8, hem), (0, hem + 6))


def _neck(colour, trim):
    hole = ellipse(0, 310, 36, 23)
    return [stroke(hole, edge(trim), 27), stroke(hole, trim, 22), fill(hole, darker(colour, 0.35))]


def _collar(colour, wing):
    return [fill(symmetric((0, 296), (36, 300, 0), (30, 328), (0, 342)), darker(colour, 0.45)), _patch(wing.mirror(), colour), _patch(wing, colour)]


def _armholes(colour):
    return stroke(curve((68, 334), (73, 362), (78, 394), (84, 450)).both(), edge(colour), 2.5, 0.55)


def _rocket():
    return group(_patch(drop(0, 0, 9).rotate(180, (0, 0)).move(0, 36), SUN),
                 _patch(polygon([(0, -6), (28, 34), (0, 24), (-28, 34)], 4), SKY),
                 _patch(symmetric((0, -44, 0), (17, -16), (18, 10), (12, 30, 0), (0, 30)), CREAM, fill(rect(-20, -50, 40, 26), SUN)),
                 _patch(circle(0, -4, 7), SKY), at=(0, 420), rotate=28)


def rocket_shirt(pose):
    stars = fill(union(star(x, y, r) for x, y, r in ((-46, 396, 10), (48, 452, 9), (-52, 468, 6), (52, 388, 5))), SUN)
    return Garment(_trunk() + pose.on_arms(sleeve(58, 60, 62)), CORAL,
                   [_cuff(pose, 58, CREAM), _armholes(CORAL), _neck(CORAL, CREAM), _rocket(), stars])


def sailor_jersey(pose):
    bars = [fill(rect(-92, y, 184, 13), NAVY) for y in range(378, 500, 27)]
    arms = pose.on_arms([fill(rect(-42, y, 84, 12), NAVY) for y in range(24, 100, 26)])
    collar = polygon([(0, 384), (28, 314), (78, 330), (68, 356)], [2, 2, 6, 8])
    knot = [_patch(leaf(0, 386, x, 424, 17), CORAL) for x in (-20, 20)] + [_patch(circle(0, 386, 9), CORAL)]
    return Garment(_trunk() + pose.on_arms(sleeve(116, 61, 52)), CREAM,
                   [cut(_trunk(), arms), _cuff(pose, 116, CORAL), clip(_trunk(), bars), _armholes(CREAM),
                    _collar(NAVY, collar), stroke(line((14, 368), (62, 349), (68, 334)).both(), CREAM, 3), knot])


def frog_hoodie(pose):
    hood = symmetric((0, 300), (70, 298), (88, 322), (58, 352), (0, 366, 0))
    pocket = polygon([(-38, 440), (38, 440), (56, 484), (-56, 484)], 12) + circle(24, 438, 14).both()
    frog = [fill(circle(24, 437, 9).both(), WHITE), _eyes(24, 437, 5), stroke(curve((-22, 460), (0, 471), (22, 460)), edge(LEAF), 3.5),
            fill(circle(35, 465, 6).both(), PINK)]
    strings = [stroke(curve((16, 358), (19, 380), (17, 400)).both(), CREAM, 4.5), _buttons([(-17, 403), (17, 403)], SUN)]
    return Garment(_trunk(508, 87) + hood + pose.on_arms(sleeve(118, 62, 52)), LEAF,
                   [_cuff(pose, 118, SEA, 16), _hem(494, SEA), _armholes(LEAF), _patch(pocket, tint(LEAF, 0.4), frog), strings,
                    _patch(hood, SEA, fill(ellipse(0, 314, 52, 22), darker(SEA, 0.4)))])


def checked_shirt(pose):
    tails = symmetric((0, 316), (36, 316, 0), (66, 328), (78, 390), (85, 450), (88, 494, 0), (50, 514), (10, 510), (0, 498, 0))
    pocket = rect(28, 392, 34, 36, (2, 2, 14, 14))
    return Garment(tails + pose.on_arms(sleeve(76, 60, 60)), SUN,
                   [gingham(CLOTH, ORANGE, 15, 0.55), _cuff(pose, 76, CREAM, 18), _armholes(SUN), _patch(rect(-9, 336, 18, 190), SUN),
                    _buttons([(0, y) for y in (384, 418, 452, 484)], SEA, 4.5), _patch(pocket, SEA),
                    _collar(CREAM, polygon([(0, 344), (34, 312), (56, 326), (30, 372)], [1, 3, 4, 6]))])


def strawberry_blouse(pose):
    berry = group(_patch(symmetric((0, -24), (24, -24), (31, 0), (16, 28), (0, 37)), CORAL, dots((-30, -14, 60, 50), CREAM, 2, 16)),
                  _patch(star(0, -25, 22, inner=0.42).scale(1, 0.6), LEAF), at=(0, 432), rotate=-10)
    puff = ellipse(1, 16, 37, 42) + rect(-28, 30, 56, 34, 7)
    return Garment(_trunk() + pose.on_arms(puff), PINK,
                   [dots(CLOTH, tint(PINK, 0.65), 4, 30), _cuff(pose, 64, CREAM), _armholes(PINK), berry,
                    _collar(CREAM, blob((0, 342, 0), (32, 314, 0), (58, 328), (50, 360), (20, 368)))])


def rainbow_jumper(pose):
    bows = [stroke(arc(0, 452, radius, radius, 180, 360), colour, 11) for radius, colour in ((52, CORAL), (42, SUN), (32, LEAF), (22, PLUM))]
    clouds = [solid(cloud(x, 456, 17, 8, 6), WHITE, outline=2.5, ink=edge(SKY), shade=2) for x in (-40, 40)]
    ribs = stroke(union(line((x, 498), (x, 520)) for x in range(-78, 80, 13)), darker(PLUM, 0.4), 2)
    return Garment(_trunk(508, 86) + pose.on_arms(sleeve(118, 61, 52)), SKY,
                   [_cuff(pose, 118, PLUM, 17), _hem(492, PLUM), ribs, _armholes(SKY), _neck(SKY, PLUM), bows, clouds])


def daisy_smock(pose):
    skirt = symmetric((0, 392), (76, 392, 0), (102, 508, 0), (0, 520))
    edging = union(circle(x, 514 - x * x / 900, 15) for x in range(-90, 91, 30))
    frills = union(circle(x, y, 15) for x, y in ((58, 330), (74, 342), (80, 362), (76, 382))).both()
    bodice = symmetric((0, 316), (36, 316, 0), (64, 326, 0), (68, 366), (78, 400, 0), (0, 404))
    daisies = repeat((-130, 404, 260, 140), daisy(0, 0, 13, WHITE, ORANGE), 46)
    return Garment(skirt + bodice + frills + edging, SUN,
                   [_patch(frills + edging, CREAM), clip(skirt.move(0, -8), fill(skirt, SUN), daisies),
                    _patch(bodice, ORANGE), _neck(ORANGE, CREAM), _buttons([(0, 372), (0, 390)], CREAM, 4.5)])


def heart_cardigan(pose):
    front = polygon([(-34, 310), (34, 310), (8, 400), (8, 480), (24, 520), (-24, 520), (-8, 480), (-8, 400)], [0, 0, 20, 16, 0, 0, 16, 20])
    return Garment(_trunk() + pose.on_arms(sleeve(98, 60, 62)), PLUM,
                   [_cuff(pose, 98, PINK, 14), _armholes(PLUM), stroke(front, edge(PINK), 22), stroke(front, PINK, 17), fill(front, CREAM),
                    fill(symmetric((0, 296), (32, 300, 0), (26, 328), (0, 340)), darker(CREAM, 0.4)), _buttons([(-12, y) for y in (408, 438, 468)], SUN),
                    [_patch(heart(x, 462, 19), CORAL) for x in (-51, 51)], fill(union(heart(48, 398, 7), heart(58, 422, 5)).both(), tint(PLUM))])


def _trousers(pose, length, end_width=76):
    return symmetric((0, 474), (80, 472, 0), (84, 520, 0), (0, 548, 0)) + pose.on_legs(trouser_leg(length, end_width))


def _waist(colour):
    return [fill(rect(-110, 450, 220, 40), colour), stroke(line((-110, 490), (110, 490)), edge(colour), 2.5, 0.6)]


def _fly(colour):
    return stroke(line((0, 490), (0, 550)), edge(colour), 2.5, 0.6) + stroke(line((0, 550), (0, 660)), edge(colour), 7)


def _turn_ups(pose, length, colour, height=15):
    return pose.on_legs(clip(rect(-41, 0, 110, 200), _band(length - height, height + 14, colour)))


def denim_shorts(pose):
    pockets = curve((46, 492), (56, 516), (84, 524)).both()
    return Garment(_trousers(pose, 64, 82), DENIM,
                   [_turn_ups(pose, 64, tint(DENIM, 0.55)), stroke(pockets, edge(DENIM), 2.5), _stitches(pockets.move(0, 6), SUN), _fly(DENIM),
                    _stitches(curve((12, 494), (12, 522), (2, 534)), SUN), _waist(MUD), _patch(rect(-11, 474, 22, 15, 4), SUN)])


def patched_trousers(pose):
    knee = rect(-16, 62, 36, 34, 10).rotate(8)
    return Garment(_trousers(pose, 122, 68), ORANGE,
                   [stripes(CLOTH, darker(ORANGE, 0.12), 2.5, 11, 90), _turn_ups(pose, 122, CREAM), _fly(ORANGE), _waist(darker(ORANGE, 0.2)),
                    pose.on_legs([_patch(knee, SEA), _stitches(knee.scale(0.72))]), _buttons([(0, 482)], SUN)])


def sports_shorts(pose):
    return Garment(_trousers(pose, 58, 90), SEA,
                   [pose.on_legs([stroke(line((x, -40), (x + 12, 70)), CREAM, 5) for x in (20, 30)]), _turn_ups(pose, 58, SUN, 8), _fly(SEA),
                    _waist(SUN), fill(star(-36, 538, 14), SUN), stroke(curve((0, 484), (9, 498), (10, 516)).both(), CREAM, 4)])


def starry_joggers(pose):
    legs = pose.on_legs(blob((-40, 0, 0), (43, -4, 0), (45, 60), (33, 106, 0), (-29, 106, 0), (-37, 70)) + rect(-29, 96, 60, 26, 7))
    return Garment(_trousers(pose, 30, 70) + legs, NAVY,
                   [repeat(CLOTH, [fill(star(0, 0, 10), SUN), fill(circle(0, 0, 3.5), CREAM)], 36), _turn_ups(pose, 122, CORAL, 16),
                    _fly(NAVY), _waist(CORAL)])


def spotted_skirt(pose):
    return Garment(symmetric((0, 474), (80, 472, 0), (98, 520), (118, 574, 0), (66, 590), (0, 595)), PLUM,
                   [dots(CLOTH, CREAM, 7, 42), stroke(curve((-128, 566), (-66, 585), (0, 590), (66, 585), (128, 566)), PINK, 17), _waist(PINK)])


def tutu(pose):
    def tier(half, y, count):
        hem = [(half - 2 * half * i / count, y - 20 * (1 - 2 * i / count) ** 2) for i in range(count + 1)]
        return polygon([(-80, 472), (80, 472), *hem]) + union(circle(x, y - 6, 17) for x, y in hem)

    tiers = [(tier(112, 584, 8), CORAL), (tier(100, 556, 7), PINK), (tier(86, 526, 6), tint(PINK, 0.55))]
    return Garment(union(shape for shape, _ in tiers), CORAL,
                   [[_patch(shape, colour) for shape, colour in tiers], _waist(CORAL),
                    fill(union(sparkle(x, y, 7) for x, y in ((-60, 544), (20, 552), (74, 540), (-20, 578), (56, 576), (-88, 568))), WHITE)])


def flowery_leggings(pose):
    legs = pose.on_legs(polygon([(-39, 0), (42, 0), (31, 112), (-31, 112)], [0, 0, 7, 7]))
    return Garment(_trousers(pose, 46, 74) + legs, SEA,
                   [repeat(CLOTH, [daisy(0, 0, 11, PINK), daisy(0, 0, 8)], 38), _turn_ups(pose, 112, CREAM, 11), _fly(SEA), _waist(PINK)])


def pleated_skirt(pose):
    hem = [(108, 578), (72, 580), (68, 589), (24, 586), (20, 593)]
    pleats = union(polygon([(x * 0.68, 490), (x - 14, 600), (x + 6, 600)]) for x in (26, 76)).both()
    return Garment(polygon([(-80, 472), (80, 472), *hem, *[(-x, y) for x, y in hem[::-1]]], 4), LEAF,
                   [gingham(CLOTH, SEA, 16, 0.5), stripes(CLOTH, SUN, 2.5, 32), fill(pleats, INK, 0.2), _waist(SEA),
                    _buttons([(52, 508), (56, 528)], SUN)])


def _socks(pose, top, colour, details, extra=Shape()):
    half = 27 + (130 - top) * 0.075
    shape = polygon([(-half, top), (half, top), (27, 140), (-28, 146)], [6, 6, 0, 0]) + foot().scale(1.04) + extra
    return Garment(pose.on_legs(shape), colour, pose.on_legs(clip(rect(-41, 0, 130, 200), details)))


def _heel_and_toe(colour):
    return fill(circle(-30, 164, 21) + circle(60, 152, 27), colour)


def _welt(top, colour, height=13):
    return [fill(rect(-50, top - 20, 100, height + 20), colour), stroke(line((-50, top + height), (50, top + height)), edge(colour), 2.5, 0.6)]


def sports_socks(pose):
    return _socks(pose, 84, CREAM, [_heel_and_toe(SKY), fill(rect(-50, 94, 100, 7), CORAL), fill(rect(-50, 107, 100, 7), SKY)])


def striped_socks(pose):
    return _socks(pose, 68, SUN, [stripes((-60, 60, 140, 130), CORAL, 11), _heel_and_toe(SEA), _welt(68, SEA)])


def monster_socks(pose):
    ridge = union(polygon([(22, y - 11), (44, y), (22, y + 11)], 3) for y in (104, 122))
    return _socks(pose, 90, LEAF, [fill(rect(30, 80, 30, 51), ORANGE), _welt(90, ORANGE, 10), fill(circle(-7, 130, 9) + circle(13, 130, 9), WHITE),
                                   _eyes(10, 131, 4.5, 3), [_patch(polygon([(x - 7, 168), (x, 152), (x + 7, 168)], 2), CREAM) for x in (6, 24, 42)]], ridge)


def bear_socks(pose):
    muzzle = [fill(ellipse(4, 146, 14, 11), CREAM), fill(ellipse(4, 142, 5, 3.5), INK), stroke(curve((-2, 150), (4, 152), (10, 150)), INK, 2)]
    ears = circle(22, 104, 12).both()
    return _socks(pose, 106, WOOD, [fill(circle(22, 103, 6).both(), PINK), _eyes(14, 128, 4, 3), muzzle, fill(circle(62, 152, 22), MUD)], ears)


def frilly_socks(pose):
    frill = union(circle(x, 110, 10) for x in (-26, -9, 9, 26)) + rect(-31, 96, 62, 14, 5)
    return _socks(pose, 98, tint(SKY, 0.2), [dots((-50, 118, 130, 70), WHITE, 3, 18), _heel_and_toe(PLUM), _patch(frill, WHITE)], frill)


def heart_socks(pose):
    return _socks(pose, 78, PINK, [_heel_and_toe(CORAL), _welt(78, CORAL), fill(heart(0, 114, 14), CORAL), fill(heart(12, 146, 8), WHITE)])


def rainbow_socks(pose):
    bands = [fill(rect(-50, 52 + 17 * i, 130, 40), colour) for i, colour in enumerate((CORAL, ORANGE, SUN, LEAF, SKY, PLUM))]
    return _socks(pose, 64, PLUM, [bands, _heel_and_toe(PINK)])


def bunny_socks(pose):
    ears = [ellipse(x, 100, 10, 24).rotate(x * 0.6) for x in (-14, 14)]
    return _socks(pose, 112, WHITE, [[fill(ear.scale(0.5, 0.65), PINK) for ear in ears], _eyes(13, 136, 3.8, 3), fill(heart(3, 146, 5), CORAL),
                                     fill(circle(-17, 147, 6) + circle(23, 147, 6), PINK, 0.7), fill(circle(62, 152, 22), PINK)], union(ears))


WARDROBE = {
    (SOCKS, BOY): [sports_socks, striped_socks, monster_socks, bear_socks],
    (SOCKS, GIRL): [frilly_socks, heart_socks, rainbow_socks, bunny_socks],
    (TOP, BOY): [rocket_shirt, sailor_jersey, frog_hoodie, checked_shirt],
    (TOP, GIRL): [strawberry_blouse, rainbow_jumper, daisy_smock, heart_cardigan],
    (BOTTOM, BOY): [denim_shorts, patched_trousers, sports_shorts, starry_joggers],
    (BOTTOM, GIRL): [spotted_skirt, flowery_leggings, tutu, pleated_skirt],
}


def garment(kind, sex, variant, pose=STANDING):
    """`kind` is "calze" (socks), "maglia" (top) or "pantaloni" (bottom); the variant is 1 to 4."""
    return WARDROBE[kind, sex][variant - 1](pose)
