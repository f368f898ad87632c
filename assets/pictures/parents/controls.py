"""What the panels share: wide buttons, switches, glyphs and the result marks."""

from kit import *

from ..widgets.dialogs import CROSS, TICK, round_button

# Deep enough to carry white text.
VIOLET, TEAL, BERRY, BLUE = mix(PLUM, "#5B3FB0", 0.35), mix(SEA, "#11807F", 0.45), "#E2558C", "#4488DC"


def envelope(colour=CREAM, outline=3):
    flap = stroke(curve((-31, -20), (-9, 1), (0, 5), (9, 1), (31, -20)), edge(colour), 3)
    return solid(rect(-33, -23, 66, 46, 9), colour, flap, outline=outline, shade=3), solid(heart(0, 5, 9), CORAL, outline=2, shade=0)


def snapshot(colour):
    hills = fill(polygon([(-30, 26), (-10, -4), (4, 14), (14, 4), (32, 26)], 4), colour), fill(circle(12, -11, 6), colour)
    return group(solid(rect(-28, -25, 56, 50, 9), CREAM, clip(rect(-23, -20, 46, 38, 5), hills), outline=0, shade=0), rotate=-6)


def friends(colour):
    def friend(x, y, scale):
        return group(solid(circle(0, -13, 12) + rect(-20, 3, 40, 24, (18, 18, 5, 5)), CREAM, outline=3, ink=colour, shade=0), at=(x, y), scale=scale)
    return friend(16, -2, 0.85), friend(-9, 0, 1)


def wide_button(width, height, colour, glyph=None, pressed=False):
    radius = height / 2 - 7
    yield solid(rect(6, 6, width - 12, height - 14, radius), darker(colour, 0.35) if pressed else colour, outline=height * 0.04,
                shade=height * 0.08, glint=arc(radius + 8, radius + 7, radius * 0.76, radius * 0.72, 195, 262))
    yield glyph and group(glyph(colour), at=(height * 0.68, height / 2 - 1), scale=height / 118)


def switch(on):
    """The "on" picture is laid over the other, and hides it."""
    yield solid(rect(5, 5, 110, 60, 30), LEAF if on else "#D9D0DE", outline=3.5, shade=0)
    yield fill(TICK.scale(0.45, about=(0, 0)).move(33, 35), CREAM) if on else stroke(circle(88, 35, 9), "#9C8FA3", 5)
    yield solid(circle(85 if on else 35, 35, 24), WHITE, outline=2.5, ink=edge(LEAF if on else "#D9D0DE"), shade=4)


for name in "settingsplus_slide", "switch":
    for state in "on", "off":
        picture(f"{name}_{state}.png", 120, 70, args=[state == "on"])(switch)

for name in "settingsplus_btn_chiudi.png", "info_X_chiusura.png", "X_popup.png", "X_banner.png", "StorePlus_btn_close.png":
    picture(name, 116, 116, origin="centre", args=(CORAL, CROSS, CREAM))(round_button)

picture("mail_ok.png", 116, 116, origin="centre", density=1, args=(LEAF, TICK))(round_button)
picture("mail_error.png", 116, 116, origin="centre", density=1, args=(CORAL, capsule(0, -24, 0, 4, 16) + circle(0, 26, 9)))(round_button)


def entry_box():
    return solid(rect(3, 3, 66, 66, 18), WHITE, outline=2.5, ink=tint(VIOLET, 0.3), shade=0)


for name in "settingsplus_editbox.png", "mail_editBox.png":
    picture(name, 72, 72, density=2)(entry_box)


def airmail(width, height, margin):
    """A letter with a striped border, over a soft shadow. `margin` is the room above and below it."""
    paper = rect(6, margin, width - 12, height - 2 * margin, 26)
    x, y, w, h = paper.box
    border = [fill(polygon([(i, y), (i + 24, y), (i + 24 - h, y + h), (i - h, y + h)]), (CORAL, SKY)[i // 48 % 2])
              for i in range(0, width + height, 48)]
    yield blur(3, fill(paper.move(0, 5), INK, 0.4))
    yield solid(paper, WHITE, [border, fill(rect(x + 10, y + 10, w - 20, h - 20, 17), CREAM)], outline=3.5, shade=0, ink=edge(PLUM))


picture("mail_background.png", 620, 150, args=(620, 150, 12))(airmail)


@picture("settingsplus_back_token.png", 620, 240)
def sign_up_sheet():
    yield airmail(620, 240, 38)
    yield group(envelope(tint(SUN, 0.3)), at=(310, 40), rotate=-6, scale=1.25)
    yield [solid(heart(x, y, size).rotate(turn), PINK, outline=2.5) for x, y, size, turn in ((238, 22, 11, -20), (380, 19, 13, 18))]
