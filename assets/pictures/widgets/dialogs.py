"""The message box, the common buttons, the confetti and the parental gate."""

from kit import *
from kit.fonts import LETTERING_FAMILY

TICK = capsule(-22, 3, -7, 19, 15) + capsule(-7, 19, 24, -17, 15)
CROSS = capsule(-18, -18, 18, 18, 15) + capsule(-18, 18, 18, -18, 15)
HOUSE = polygon([(0, -35), (35, -1), (24, -1), (24, 29), (8, 29), (8, 7), (-8, 7), (-8, 29), (-24, 29), (-24, -1), (-35, -1)],
                [5, 5, 1, 5, 2, 7, 7, 2, 5, 1, 5])


def round_button(colour, glyph, rim=None):
    if rim:
        return solid(circle(0, 0, 53), rim, outline=3, shade=4), button(0, 0, 43, colour, glyph)
    return button(0, 0, 52, colour, glyph)


for name, look in {"home.png": (CORAL, HOUSE), "btnok.png": (LEAF, TICK, CREAM), "btncancel.png": (CORAL, CROSS, CREAM),
                   "kidscontrol_btn_close.png": (CORAL, CROSS, CREAM)}.items():
    picture(name, 116, 116, origin="centre", args=look)(round_button)


@picture("ui_bckgrayalpha.png", 16, 16, density=0.5)
def veil():
    return fill(rect(0, 0, 16, 16), INK, 0.62)


@picture("popupmessage.png", 510, 180)
def message_box():
    """Its middle third is stretched, so ornaments keep to the corners. The text on it is white."""
    yield solid(rect(5, 5, 500, 170, 48), CREAM, shade=4)
    yield solid(rect(16, 16, 478, 148, 38), mix(PLUM, "#5B3FB0", 0.35), outline=2.5, shade=7)
    yield shine(curve((29, 54), (37, 37), (54, 29), (84, 28)), 6, 0.45)
    for x, y, radius, colour in (462, 38, 12, SUN), (438, 30, 6, PINK), (46, 142, 11, PINK), (68, 150, 6, SUN):
        yield fill(star(x, y, radius).rotate(x), colour)


@picture("coriandoli2.png", 128, 27, density=2)
def confetti():
    yield solid(star(16, 14.5, 13), SUN, outline=1.2, shade=2)
    yield solid(heart(58.67, 13.5, 12), CORAL, outline=1.2, shade=2)
    yield solid(limb([(91, 19), (97, 9), (105, 18), (112, 8)], 8), SKY, outline=1.2, shade=2)


def padlock():
    yield solid(limb([(-21, 0), (-21, -28), (0, -47), (21, -28), (21, 0)], 12), tint(PLUM, 0.55), outline=4)
    yield solid(rect(-38, -16, 76, 64, 19), SUN, glint=True)
    yield fill(ellipse(-13, 11, 4, 5.5).both(), INK)
    yield fill(ellipse(-23, 22, 6, 4).both(), CORAL, 0.5)
    yield stroke(arc(0, 21, 9, 8, 25, 155), INK, 3.5)


@picture("kidscontrol_panel.png", 640, 800, density=1.25)
def gate_panel():
    """The title runs almost to the right edge, so the sheet has no frame up there."""
    tray = tint(SKY, 0.68)
    yield solid(rect(5, 5, 630, 790, 52), CREAM, [
        fill(wave(-30, 670, 246, 18, 6, 820), tray),
        shine(wave(-30, 670, 262, 18, 6), 4, 0.8),
        fill(wave(-30, 670, 764, 16, 6, 820), tint(SKY, 0.45)),
        [bubble(x, y, radius) for x, y, radius in ((46, 372, 18), (66, 330, 9), (44, 600, 12), (58, 650, 21), (594, 440, 20),
                                                   (578, 490, 9), (590, 690, 14), (600, 340, 9))]], ink=edge(SKY), shade=7)
    yield group(padlock(), at=(76, 96), rotate=-7)


@picture("kidscontrol_sfondo_somma.png", 450, 144)
def gate_slate():
    yield solid(rect(5, 5, 440, 134, 44), SUN, shade=5)
    yield solid(rect(18, 18, 414, 108, 32), WHITE, outline=2.5, ink=edge(SUN), shade=0)


def numeral(number, colour, size, fat, x=0, y=0):
    """A number in plump letters, centred on `x`, on a baseline at `y`; `fat` thickens it."""
    return (f'<text x="{x}" y="{y}" font-family="{LETTERING_FAMILY}" font-weight="bold" font-size="{size}"'
            f' text-anchor="middle" fill="{colour}" stroke="{colour}" stroke-width="{fat}">{number}</text>')


def gate_number(number, colour):
    yield solid(rect(-55, -55, 110, 110, 34), colour, glint=curve((-43, -12), (-38, -34), (-18, -43)))
    yield numeral(number, edge(colour), 82, 11, y=28), numeral(number, WHITE, 82, 3, y=28)


for number, colour in enumerate((CORAL, ORANGE, LEAF, SEA, PLUM, PINK, SUN, SKY, CORAL), 1):
    picture(f"kidscontrol_btn_{number}.png", 128, 128, origin="centre", args=[number, colour])(gate_number)
