"""The machine with its door, buttons and drawer, at the size they have on a 768x1024 screen."""

from kit import *

WIDTH, HEIGHT = 500, 600
PORTHOLE = (250, 324)
GLASS = 170
ENAMEL, STEEL = "#FFFDF8", "#C9D6E8"
ENAMEL_EDGE = edge(tint(SKY, 0.5))


@picture("lavatrice_washpage.png", WIDTH, HEIGHT, density=1.4)
def machine():
    x, y = PORTHOLE
    yield shadow(250, 586, 246, 13)
    yield solid(rect(52, 556, 70, 32, 13).both(250), SUN)
    panel = [fill(rect(0, 0, WIDTH, 124), tint(SEA, 0.12)), fill(rect(0, 124, WIDTH, 7), INK, 0.08),
             fill(rect(0, 0, WIDTH, 20), WHITE, 0.3), fill(wave(0, WIDTH, 540, 14, 7, bottom=HEIGHT), tint(SKY, 0.55)),
             fill(capsule(325, 72, 425, 72, 94), darker(SEA, 0.22))]
    yield cut(circle(x, y, GLASS),
              solid(rect(7, 7, WIDTH - 14, 562, 46), ENAMEL, panel, ink=ENAMEL_EDGE, glint=curve((24, 62), (31, 36), (54, 24))),
              solid(circle(x, y, GLASS + 17), STEEL, outline=3.5, shade=7))
    yield clip(circle(x, y, GLASS), fill(circle(x, y, GLASS + 5) - circle(x + 7, y + 12, GLASS), INK, 0.16))
    yield stroke(circle(x, y, GLASS), edge(STEEL), 4)
    yield solid(rect(56, y - 17, 13, 34, 6), darker(STEEL, 0.5), outline=0, shade=0)
    yield [solid(rect(428, y + dy - 19, 28, 38, 9), SUN, outline=3.5) for dy in (-52, 52)]
    yield [bubble(*place) for place in ((58, 176, 17), (88, 153, 8), (446, 170, 13), (462, 202, 7), (436, 486, 19), (462, 452, 8))]
    yield duck_sticker(70, 506)


def duck_sticker(x, y):
    body = blob((-30, 0, 0), (-12, 6), (10, 2), (26, 14), (16, 33), (-16, 32)) + circle(10, -8, 16)
    return group(solid(ellipse(29, -5, 9, 4.5), ORANGE, outline=2.2, shade=0), solid(body, SUN, outline=2.5),
                 fill(circle(15, -11, 2.6), INK), stroke(arc(-3, 14, 11, 8, 20, 170), edge(SUN), 2.2, 0.7), at=(x, y))


@picture("sportello_chiuso_washpage.png", 400, 400, origin="centre", density=1.4)
def closed_door():
    pane = circle(0, 0, GLASS)
    yield radial(pane, (SKY, 0.04), (SKY, 0.06), (SKY, 0.1), (SKY, 0.26))
    yield shine(arc(0, 0, 143, 143, 198, 240), 15, 0.6), shine(arc(0, 0, 143, 143, 250, 256), 15, 0.6)
    yield shine(arc(0, 0, 148, 148, 20, 48), 7, 0.35)
    yield solid(circle(0, 0, 195) - pane, CORAL, shade=7, glint=arc(0, 0, 183, 183, 205, 245))
    yield solid(rect(-194, -44, 32, 88, 16), SUN, glint=line((-184, -28), (-184, -8)))


@picture("sportello_aperto_washpage.png", 72, 420, origin=(0, -210))
def open_door():
    """Swung towards us: there is room for little more than its edge."""
    yield solid(ellipse(42, 0, 25, 202), darker(CORAL, 0.2), shade=0)
    yield solid(ellipse(32, 0, 25, 202), CORAL, shade=4, glint=arc(32, 0, 19, 186, 215, 245))
    yield solid(ellipse(29, 0, 15, 168), tint(SKY, 0.6), shine(arc(30, 0, 8, 140, 195, 235), 5, 0.9), outline=3, shade=5)
    yield [solid(rect(3, dy - 14, 16, 28, 6), SUN, outline=3) for dy in (-52, 52)]
    yield solid(rect(54, -44, 13, 88, 6.5), SUN, outline=3.5)


def water_glyph():
    return drop(0, 11, 22)


def spin_glyph():
    arrow = limb([polar(0, 0, 22, angle) for angle in range(330, 220, -20)], 10)
    arrow += polygon([polar(0, 0, 8, 232), polar(0, 0, 36, 232), polar(0, 0, 26, 186)], 3)
    return arrow + arrow.rotate(180, (0, 0))


def switch(colour, glyph, lit):
    if lit:
        yield glow(0, 0, 50, tint(SUN, 0.5)), solid(circle(0, 0, 41), tint(SUN, 0.35), outline=2.5, ink=SUN, shade=0)
    yield button(0, 0, 33 if lit else 37, colour, glyph())


for name, colour, glyph in ("acqua", "#45AEF0", water_glyph), ("centrifuga", ORANGE, spin_glyph):
    for state in "off", "on":
        picture(f"btn_{name}_{state}.png", 96, 96, origin="centre", density=2, args=[colour, glyph, state == "on"])(switch)


@picture("btn_centrifuga_blink.png", 150, 150, origin="centre")
def halo():
    """Lies over the water button."""
    yield cut(circle(0, 0, 38), glow(0, 0, 75, "#FFF3A0"), soft=2)
    yield stroke(circle(0, 0, 44), WHITE, 5)
    yield [solid(sparkle(*polar(0, 0, 57, angle), size), WHITE, outline=1.5, ink=SUN, shade=0)
           for angle, size in ((-50, 15), (40, 10), (130, 14), (225, 11))]


# The drawer's size also sets where a bottle pours. It is wide and deep enough to catch the stream from all of there.
def drawer(name):
    return picture(name, 220, 150, origin="centre")


def drawer_front(box):
    x, y, w, h = box
    yield solid(rect(*box, 16), SUN, glint=line((x + 14, y + 11), (x + 44, y + 11)))
    yield solid(rect(-32, y + h - 26, 64, 15, (3, 3, 12, 12)), darker(SUN, 0.4), outline=0, shade=0)
    yield [fill(circle(x + w - dx, y + dy, radius), CREAM) for dx, dy, radius in ((32, 26, 9), (19, 14, 4.5), (47, 15, 3.5))]


@drawer("dispenser_close_washpage.png")
def closed_drawer():
    yield drawer_front((-88, -44, 176, 62))


WELL = [(-80, -38), (80, -38), (94, 18), (-94, 18)]


@drawer("dispenser_open_washpage.png")
def open_drawer():
    yield fill(rect(-92, -52, 184, 60, 14), darker(SEA, 0.6)), fill(rect(-98, 40, 202, 35, 16), INK, 0.12)
    yield solid(polygon([(-87, -45), (87, -45), (103, 24), (-103, 24)], 9), ENAMEL, ink=ENAMEL_EDGE, outline=3.5, shade=0)
    yield fill(polygon(WELL, 8), "#B9C9E0"), fill(polygon([(-72, -18), (72, -18), (82, 18), (-82, 18)], 6), "#DCE6F4")


@drawer("detersivo_vaschetta.png")
def puddle():
    """Tinted, and grown to 110% as the drawer fills."""
    pool = polygon([(-72, -29), (72, -29), (84, 20), (-84, 20)], 14)
    yield solid(pool, "#F1F3F8", outline=1.5, ink="#C5CAD8", shade=0)
    yield [stroke(arc(x, y, rx, 4, 10, 170), "#D0D5E2", 2.5) for x, y, rx in ((-34, -10, 18), (30, -4, 20))]
    yield [solid(circle(*foam), WHITE, outline=1.6, ink="#C5CAD8", shade=0)
           for foam in ((-56, -22, 7), (-45, -26, 5), (4, -20, 5), (52, -23, 8), (63, -15, 5))]


@drawer("dispenser_open_top_washpage.png")
def drawer_lip():
    yield drawer_front((-104, 12, 208, 57))


def stream(sway, seed):
    """Hangs from the spout, which is three quarters of the way along its top edge."""
    flow = limb([(39, 7), (26, 15), (19 + sway, 50), (18 - sway, 100), (18, 146)], 10, 17)
    yield solid(flow, "#F1F3F8", shine(curve((19, 28), (15 + sway, 56), (15 - sway, 96)), 3, 1), outline=2, ink="#B9BFCF", shade=0)
    yield [solid(circle(x, y, 3.5), WHITE, outline=1.5, ink="#B9BFCF", shade=0) for x, y in ((35, 70 + 30 * seed), (33, 128 - 34 * seed))]


for number, sway in (1, 2), (2, -2):
    picture(f"detersivo_frame_{number}.png", 52, 158, args=[sway, number - 1])(stream)
