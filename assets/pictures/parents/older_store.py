"""The older store panel, and its packaged list with the pictures of the maker's other apps.

The panel stretches its four backgrounds to the window, from square to very wide, so they hold only soft bands and
stripes that bear stretching. Its texts are black, on pale ground.
"""

from kit import *
from kit.fonts import lettering_width

from ..apps import APPS, card, icon, older_store
from ..maker_logo import MAKER, paint_blob
from ..widgets.dialogs import CROSS, round_button

PAPER = "#FFF8EC"
SHELF = tint(SKY, 0.82)
STAGE = tint(SUN, 0.8)
# The packaged list's section titles are keys of the string tables.
SECTIONS = (("store_favourites", APPS[2:6]), ("store_all", APPS))
ICON, BANNER = (220, 220), (540, 300)


def packaged_name(app, kind):
    return f"store_{'icon' if kind == 'roundIcon' else 'banner'}_{app.key}.png"


for app in APPS:
    picture(packaged_name(app, "roundIcon"), *ICON, args=(app, ICON[0]))(icon)
    picture(packaged_name(app, "bannerLandscape"), *BANNER, args=(app, *BANNER))(card)

datafile("list_store_default.xml", args=(packaged_name, 0, SECTIONS))(older_store)


@picture("store_sfondo.jpg", 384, 512, density=0.25)
def wall():
    return fill(rect(0, 0, 384, 512), PAPER)


@picture("store_sfondo_icons.jpg", 768, 620, density=0.5)
def shelves():
    """Behind the grid: wallpaper stripes over a soft light, and a bank of clouds along the bottom of the window."""
    yield gradient(rect(0, 0, 768, 620), PAPER, tint(SKY, 0.88))
    yield stripes((0, 0, 768, 620), WHITE, 32, angle=90, opacity=0.45)
    yield fill(wave(-20, 788, 574, 18, 4, 640), tint(SKY, 0.72))
    yield fill(wave(-60, 828, 598, 14, 5, 640), tint(SKY, 0.6))


@picture("store_sfondo_banners.jpg", 768, 300, density=0.5)
def stage():
    """Behind the carousel: a warm sky with far clouds. The captions lie on the pale floor of the lowest tenth."""
    yield gradient(rect(0, 0, 768, 300), tint(SKY, 0.55), tint(SUN, 0.72))
    yield [fill(cloud(x, y, rx, ry, 7, seed), WHITE, 0.55)
           for x, y, rx, ry, seed in ((70, 70, 70, 24, 1), (300, 40, 56, 18, 2), (520, 86, 80, 26, 3), (716, 46, 52, 18, 4))]
    yield fill(wave(-20, 788, 262, 8, 5, 300), STAGE)
    yield fill(rect(0, 272, 768, 28), tint(SUN, 0.86))


@picture("store_sfondo_header.jpg", 768, 110, density=0.75)
def header():
    """The logo lies on its left, and the close button on its right."""
    yield gradient(rect(0, 0, 768, 110), tint(PLUM, 0.55), tint(PLUM, 0.38))
    yield stripes((0, 0, 768, 104), WHITE, 24, angle=90, opacity=0.12)
    yield fill(rect(0, 102, 768, 8), tint(PLUM, 0.2))


@picture("store_sfondo_section.jpg", 420, 84, density=1.25)
def section_title():
    """A band as wide as the grid, with a star at its left end, where the title does not reach. The panel lays the
    picture itself over the band's left end, so the band's right end is plain."""
    yield gradient(rect(0, 0, 420, 84), tint(SUN, 0.5), tint(SUN, 0.62))
    yield fill(rect(0, 0, 420, 5), WHITE, 0.6)
    yield fill(rect(0, 76, 420, 8), tint(ORANGE, 0.55))
    yield solid(circle(42, 40, 27), WHITE, outline=0, shade=3)
    yield solid(star(42, 41, 21, inner=0.55), CORAL, outline=2.5, shade=2, glint=True)


def logo(width):
    """The maker's drop of paint and its name, standing on the header's left."""
    room = width - 126
    size = min(64, room / sum(lettering_width(letter) + 0.075 for letter in MAKER))
    yield group(paint_blob(True), at=(58, 55), scale=0.25, rotate=-6)
    yield lettering(MAKER, 112 + room / 2, 55 + size * 0.36, size)


picture("store_logo_header_standard.png", 440, 110, args=[440])(logo)
picture("store_logo_header_small.png", 300, 110, args=[300])(logo)

for name in "store_btn_close_landscape.png", "store_btn_close_portrait.png":
    picture(name, 116, 116, origin="centre", args=(CORAL, CROSS, CREAM))(round_button)
