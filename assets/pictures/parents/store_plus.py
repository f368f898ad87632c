"""The catalogue of the maker's other apps: its backgrounds, logo, badges and buttons, and the packaged catalogue that
shows until a downloaded one is complete."""

import random

from kit import *
from kit.fonts import lettering_width

from ..apps import APPS, DRAWINGS, catalogue
from ..maker_logo import MAKER, paint_blob
from ..widgets.dialogs import numeral
from .controls import wide_button
from .settings import crown

PACKAGED_CHECK = 0


def packaged_name(app, kind):
    return f"StorePlus_{app.key}_{kind}.png"


for app in APPS:
    for kind, (draw, size) in DRAWINGS.items():
        picture(packaged_name(app, kind), size[0], size[-1], density=1.25, args=(app, *size))(draw)

datafile("list_store_plus_default.json", args=(packaged_name, PACKAGED_CHECK))(catalogue)


def bunting(width, y, chance):
    """A garland of pale flags that sags across the whole wall."""
    sag = 46
    string = curve((-20, y), (width / 2, y + sag), (width + 20, y))
    yield stroke(string, tint(WOOD, 0.55), 3)
    count = round(width / 64)
    for i in range(count):
        x = (i + 0.5) * width / count
        top = y + sag * (1 - (2 * x / width - 1) ** 2) * 0.98
        flag = polygon([(x - 21, top), (x + 21, top), (x, top + 42)], 5)
        yield fill(flag, tint(BRIGHTS[chance.randrange(len(BRIGHTS))], 0.6), 0.75)


def wallpaper(width, height):
    """A pale playroom wall. The panel shows only a middle part of the window's shape, so nothing may depend on an edge."""
    chance = random.Random("store")
    yield gradient(rect(0, 0, width, height), tint(SKY, 0.78), CREAM)
    yield stripes((0, 0, width, height), WHITE, 56, angle=90, opacity=0.3)
    for row in range(round(height / 150)):
        for column in range(round(width / 150)):
            x, y = (column + chance.uniform(0.2, 0.8)) * 150, (row + chance.uniform(0.2, 0.8)) * 150
            shape = chance.choice((star(x, y, 13), heart(x, y, 12), circle(x, y, 7), sparkle(x, y, 12)))
            yield fill(shape.rotate(chance.uniform(-20, 20), (x, y)), tint(chance.choice(BRIGHTS), 0.55), 0.35)
    for i in range(round(height / 420)):
        x, y = chance.uniform(0.1, 0.9) * width, (i + chance.uniform(0.3, 0.7)) * 420
        yield fill(cloud(x, y, chance.uniform(90, 140), 34, 7, seed=i + 1), WHITE, 0.7)
    for i in range(round(height / 500)):
        yield bunting(width, (i + 0.3) * 500, chance)


picture("StorePlus_background_portrait.png", 800, 1600, density=0.5, args=(800, 1600))(wallpaper)
picture("StorePlus_background_landscape.jpg", 1600, 1000, density=0.5, args=(1600, 1000))(wallpaper)

LOGO_SIZE = 110


@picture("StorePlus_logo.png", 660, 170)
def logo():
    """The maker's drop of paint beside its name."""
    width = sum(lettering_width(letter) * LOGO_SIZE + LOGO_SIZE * 0.075 for letter in MAKER)
    yield group(paint_blob(True), at=(76, 90), scale=0.42)
    yield [solid(sparkle(x, y, size), SUN, outline=3) for x, y, size in ((142, 26, 13), (600, 34, 11), (20, 150, 9))]
    yield lettering(MAKER, 150 + width / 2, 128, LOGO_SIZE)


RANK_COLOURS = (SUN, "#C9D2DE", "#E0A070", SKY, LEAF, PLUM, PINK, ORANGE, SEA, CORAL)


def rosette(number, colour):
    """A rank's medal with two ribbon tails. The bottom left corner of its box stands just left of the app's picture."""
    for side, turn in ((-1, 14), (1, -14)):
        tail = polygon([(-13, 0), (13, 0), (15, 52), (0, 40), (-15, 52)], 4)
        yield group(solid(tail, (CORAL, SEA)[side > 0], outline=3.5, shade=2), at=(60 + 18 * side, 76), rotate=turn)
    yield solid(cloud(60, 56, 46, 46, 14, bulge=0.35), colour, outline=4.5, glint=arc(60, 56, 36, 36, 200, 245))
    yield solid(circle(60, 56, 34), tint(colour, 0.45), outline=2.5, ink=edge(colour), shade=0)
    size = 50 if number < 10 else 40
    yield numeral(number, edge(colour), size, 9, 60, 56 + size * 0.36), numeral(number, WHITE, size, 2.5, 60, 56 + size * 0.36)


for rank, colour in enumerate(RANK_COLOURS, 1):
    picture(f"StorePlus_rank{rank}.png", 120, 136, args=(rank, colour))(rosette)

picture("StorePlus_badge_top.png", 270, 200)(crown)


@picture("StorePlus_badge_new.png", 300, 120)
def new_ribbon():
    """A ribbon with folded ends, strewn with sparkles: something has just arrived."""
    for x, flip in ((18, 1), (282, -1)):
        end = polygon([(x, 34), (x + 58 * flip, 34), (x + 58 * flip, 92), (x, 92), (x + 20 * flip, 63)], 3)
        yield solid(end, darker(CORAL, 0.12), outline=3.5, shade=0)
    body = polygon([(52, 30), (150, 20), (248, 30), (248, 88), (150, 78), (52, 88)], 8)
    yield solid(body, CORAL, fill(polygon([(64, 40), (150, 31), (236, 40), (236, 50), (150, 41), (64, 50)], 5), tint(CORAL, 0.4), 0.7),
                outline=4)
    yield [solid(sparkle(x, y, size), SUN, outline=3) for x, y, size in ((150, 52, 24), (102, 56, 14), (198, 56, 14), (36, 14, 10), (264, 14, 10))]


@picture("StorePlus_icona_star.png", 96, 96, origin="centre")
def title_star():
    yield solid(star(0, 4, 40, inner=0.55), SUN, glint=curve((-16, -8), (-10, -18), (-2, -24)))


@picture("StorePlus_back_detail.png", 120, 120, density=2)
def detail_backing():
    """Cut in thirds to hold the description, so its corners must stay within 40 points."""
    yield solid(rect(6, 6, 108, 108, 30), WHITE, outline=3.5, ink=tint(PLUM, 0.35), shade=0)


picture("StorePlus_btn_download.png", 640, 118, args=(640, 118, mix(LEAF, "#2E7D32", 0.55)))(wide_button)
