"""The settings panel. Pictures that end in "_ipad" are the lower ones for squarer windows."""

from kit import *

from ..bathroom.toys import duck
from ..child import BOY, GIRL, Pose, child
from ..maker_logo import paint_blob
from .controls import BERRY, BLUE, TEAL, envelope, friends, snapshot, wide_button

WIDTH = 768


@picture("settingsplus_background_portrait.jpg", WIDTH, 1440, density=0.5)
def wallpaper():
    """It is stretched to the window, and its height sets the size of the text."""
    yield gradient(rect(0, 0, WIDTH, 1440), "#FFF9EE", CREAM)
    yield stripes((0, 0, WIDTH, 1440), WHITE, 48, angle=90, opacity=0.3)
    for y, paleness, shift in (1270, 0.88, 0), (1350, 0.8, -70):
        yield fill(wave(shift - 40, shift + 920, y, 26, 5, 1500), tint(SKY, paleness))


def header(height, scale):
    """A sky that rests on clouds. The crown and the logo are laid over its middle."""
    sky = rect(14, 8, WIDTH - 28, height - 40, 44)
    foot = height - 30
    rainbow = [stroke(arc(384, foot, 305 - 21 * i, (foot - 42) - 21 * i * scale, 180, 360), tint(colour, 0.45), 22)
               for i, colour in enumerate((CORAL, SUN, LEAF, PLUM))]
    yield clip(sky, gradient(sky, tint(SKY, 0.15), tint(SKY, 0.7)), rainbow,
               [fill(sparkle(x, y * height, size), WHITE) for x, y, size in ((62, 0.17, 15), (118, 0.1, 8), (44, 0.42, 9), (640, 0.12, 9), (724, 0.48, 12))])
    bank = union(circle(x, foot - lift * scale, radius * (0.35 + 0.65 * scale)) for x, lift, radius in (
        (62, 40, 52), (130, 52, 62), (206, 30, 54), (290, 40, 66), (384, 50, 74), (478, 40, 66), (562, 30, 54), (638, 52, 62), (706, 40, 52)))
    yield solid(bank + rect(12, foot - 40, WIDTH - 24, 48, 24), WHITE, outline=3.5, ink=tint(SKY, 0.2), shade=6)


def mascots(height):
    """The maker's drop of paint with two friends, on an island of grass."""
    scale = height / 400
    ground = height - 34 * scale

    def stand(drawing, x, size, feet):
        return shadow(384 + x * scale, ground, 80 * scale), group(drawing, at=(384 + x * scale, ground - feet * size * scale), scale=size * scale)

    lawn = ellipse(384, ground, 350 * scale, 30 * scale)
    yield [fill(cloud(384 + x * scale, ground - 34 * scale, 62 * scale, 34 * scale, 8, 3), tint(LEAF, 0.6)) for x in (-268, 268)]
    yield fill(lawn, tint(LEAF, 0.35))
    yield stand(child(GIRL, 2, 1, top=2, bottom=3, socks=3, pose=Pose((40, 128)), tilt=-6, mood="happy"), -200, 0.48, 688)
    yield stand(child(BOY, 1, 1, top=2, bottom=1, socks=3, pose=Pose((126, 40)), tilt=6, mood="glad"), 200, 0.48, 688)
    yield stand(paint_blob(True), 0, 0.56, 166)
    yield group(duck(), at=(384 + 50 * scale, ground - 50 * scale), scale=0.75 * scale)
    yield [daisy(384 + x * scale, ground + y * scale, 11 * scale, WHITE) for x, y in ((-310, 0), (-112, 14), (290, 6))]
    yield [bubble(384 + x * scale, y * scale, radius * scale) for x, y, radius in ((-30, 110, 22), (34, 66, 15), (-8, 36, 9), (58, 140, 10))]


def divider(thickness, colour=PLUM):
    return stroke(line((6, 5), (686, 5)), tint(colour, 0.5), thickness, dash=(0.1, 17))


for suffix, header_size, mascot_height, thickness in ("", (440, 1), 400, 7), ("_ipad", (284, 0.6), 290, 5.5):
    picture(f"settingsplus_pannello_nuvola_portrait{suffix}.png", WIDTH, header_size[0], density=1.4, args=header_size)(header)
    picture(f"settingsplus_mascotte_portrait{suffix}.png", WIDTH, mascot_height, density=1.4, args=[mascot_height])(mascots)
    picture(f"settingsplus_divisorio_portrait{suffix}.png", 692, 10, args=[thickness])(divider)
picture("settingsplus_divisorio_help_portrait.png", 692, 10, args=(5.5, SEA))(divider)


@picture("settingsplus_corona.png", 270, 200)
def crown():
    tips = (40, 72), (135, 38), (230, 72)
    body = polygon([tips[0], (94, 112), tips[1], (176, 112), tips[2], (210, 176), (60, 176)], [6, 12, 6, 12, 6, 16, 16])
    yield solid(body, SUN, fill(rect(40, 152, 200, 30), ORANGE), outline=5.5, glint=line((62, 108), (68, 136)))
    yield [solid(circle(x, y, 14), colour, glint=True) for (x, y), colour in zip(tips, (SEA, CORAL, PLUM))]
    yield fill(ellipse(116, 118, 5, 7).both(135), INK), fill(ellipse(98, 133, 9, 6).both(135), CORAL, 0.55)
    yield stroke(arc(135, 127, 11, 10, 25, 155), INK, 4)


@picture("settingsplus_logo.png", 580, 160)
def logo():
    return lettering("Splotchly", 290, 104, 96)


@picture("settingsplus_freccia.png", 36, 54, density=2)
def arrow():
    return solid(capsule(11, 11, 25, 27, 12) + capsule(11, 43, 25, 27, 12), ORANGE, outline=3, shade=2)


@picture("settingsplus_btn_back.png", 48, 72, density=2)
def back_arrow():
    return solid(capsule(35, 13, 14, 36, 17) + capsule(35, 59, 14, 36, 17), CORAL, outline=4, shade=3)


for name, look in dict(portrait=[TEAL], instagram=(BERRY, snapshot), facebook=(BLUE, friends)).items():
    picture(f"settingsplus_btn_{name}.png", 640, 118, args=(640, 118, *look))(wide_button)

picture("settingsplus_icona_mail_portrait.png", 76, 56, origin="centre")(envelope)
