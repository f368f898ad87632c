"""The maker's other apps, all of them our own inventions: drawings at any size, and the lists that describe them.

Nothing is registered here. The packaged catalogues and the stand-in server's samples are made from it.
"""

import random
from dataclasses import dataclass
from typing import Callable
from xml.etree import ElementTree

from kit import *

CHEEK = "#FF7F95"
NIGHT = "#5B4FA8"


def eyes(y, apart, size=9):
    for x in (-apart, apart):
        yield fill(ellipse(x, y, size * 0.85, size), INK), fill(circle(x - size * 0.25, y - size * 0.35, size * 0.33), WHITE)


def cheeks(y, apart, size=11):
    return fill(ellipse(apart, y, size, size * 0.68).both(), CHEEK, 0.55)


def smile(y, width, depth):
    mouth = symmetric((0, y + 1), (width, y - 1, 0), (width * 0.6, y + depth * 0.75), (0, y + depth))
    return solid(mouth, "#A83A55", fill(ellipse(0, y + depth, width * 0.6, depth * 0.45), CORAL), outline=2, shade=0)


def snout(y, colour=INK):
    yield stroke(curve((-13, y + 12), (-7, y + 17), (0, y + 11, 0), (7, y + 17), (13, y + 12)) + line((0, y), (0, y + 11)), INK, 3)
    yield solid(blob((-8, y - 3), (0, y - 5), (8, y - 3), (0, y + 6)), colour, outline=1.5, shade=0)


def feet(y, apart, colour):
    return [solid(ellipse(x, y, 16, 13), colour, fill(ellipse(x, y + 1, 7, 6), tint(PINK, 0.2)), outline=3.5, shade=2) for x in (-apart, apart)]


def small_face(size=1):
    return group(eyes(0, 12, 4.5), cheeks(8, 21, 6), stroke(arc(0, 5, 6, 6, 20, 160), INK, 2.6), scale=size)


# The heroes fill a circle of radius 100 round (0, 0), and their friends one of 50.

def cupcake():
    yield solid(polygon([(-36, 2), (36, 2), (27, 48), (-27, 48)], 8), SEA, stripes((-40, 0, 80, 50), tint(SEA, 0.4), 6, angle=90))
    sprinkles = [stroke(line((x, y), (x + 5, y + dy)), colour, 3.5)
                 for x, y, dy, colour in ((-28, -6, 3, SUN), (-12, -22, -3, WHITE), (14, -20, 3, SKY), (22, -3, -3, WHITE), (-4, -4, 2, PLUM))]
    yield solid(cloud(0, -4, 36, 9, 8) + ellipse(0, -18, 28, 17), PINK, sprinkles)
    yield solid(circle(0, -39, 9), CORAL, glint=True, outline=3.5)


def biscuit():
    chips = [fill(circle(x, y, 4.5), MUD) for x, y in ((-20, -22), (6, -28), (26, -14), (-8, 28), (20, 24))]
    yield solid(cloud(0, 0, 38, 38, 12, bulge=0.3), "#F0B972", [chips, small_face()])


def baker_bear():
    yield solid(capsule(40, 70, 70, 54, 22).both(), WOOD, shade=3)
    yield solid(ellipse(0, 74, 52, 34), WHITE, fill(circle(0, 80, 4) + circle(0, 95, 4), SKY), ink=edge(SKY))
    yield feet(97, 36, WOOD)
    yield solid(polygon([(-30, 48), (30, 48), (0, 76)], 7), CORAL)
    yield solid(circle(52, -30, 21).both(), WOOD, fill(circle(53, -30, 11).both(), tint(PINK, 0.2)), shade=3)
    yield solid(symmetric((0, -42), (50, -26), (67, 18), (44, 52), (0, 60)), WOOD, fill(ellipse(0, 28, 27, 22), CREAM))
    yield eyes(4, 29), cheeks(26, 45), snout(20)
    hat = solid(cloud(0, -70, 38, 17, 7) + rect(-32, -62, 64, 30, 8), WHITE, stroke(curve((-32, -48), (0, -51), (32, -48)), tint(SKY, 0.3), 3.5),
                ink=edge(SKY))
    yield group(hat, rotate=-7)


def planet():
    yield group(stroke(ellipse(0, 0, 50, 13), edge(SUN), 15), stroke(ellipse(0, 0, 50, 13), SUN, 8),
                clip(rect(-40, -40, 80, 46) + ellipse(0, 0, 40, 7), solid(circle(0, 0, 31), PINK, group(small_face(0.8), at=(0, -12)))), rotate=-16)


def happy_star():
    yield solid(star(0, 3, 50, inner=0.58), SUN, group(small_face(0.9), at=(0, 2)))


def rocket():
    hull = symmetric((0, -104, 0), (34, -66), (47, -8), (32, 56, 0), (0, 60))
    paint = [fill(ellipse(0, -98, 60, 44), CORAL), fill(rect(-50, 30, 100, 12), SEA)]
    pilot = [solid(circle(0, 0, 21) + circle(15, -17, 8).both(), LEAF, outline=2.5), eyes(-2, 9, 4.5), stroke(arc(0, 5, 7, 6, 20, 160), INK, 2.6)]
    yield group(solid(symmetric((0, 50), (22, 62), (16, 88), (0, 110, 0)), ORANGE, fill(ellipse(0, 66, 11, 24), SUN)),
                solid(blob((36, 4), (66, 32), (70, 74, 0), (50, 56), (28, 48)).both(), CORAL, shade=4),
                solid(hull, CREAM, paint), solid(circle(0, -14, 31), SUN, shade=2),
                solid(circle(0, -14, 24), tint(SKY, 0.4), group(pilot, at=(0, -6)), outline=2.5, shade=0), rotate=28)


def fish():
    yield solid(blob((22, 0, 0), (50, -24), (44, 0), (50, 24)) + leaf(-12, -22, 18, -36, 16), SUN, outline=4)
    yield solid(ellipse(-6, 0, 40, 28), ORANGE, [stroke(arc(x, 0, 12, 34, -80, 80), CREAM, 8) for x in (-10, 12)])
    yield group(eyes(0, 0, 5.5), at=(-26, -6)), stroke(arc(-33, 5, 8, 7, 40, 130), INK, 2.6)


def octopus():
    arms = union(limb([(x * 0.6, 8), (x, 32), (x * 1.45, 38 - abs(x) * 0.25)], 15, 10) for x in (-29, -11, 11, 29))
    yield solid(arms + ellipse(0, -12, 34, 32), PINK, group(small_face(), at=(0, -8)), glint=arc(0, -12, 25, 23, 205, 245))


def whale():
    yield solid(limb([(-22, -40), (-24, -66), (-44, -76)], 7, 17) + limb([(-20, -40), (-16, -72), (4, -82)], 7, 17), tint(SKY, 0.6), ink=edge(SKY), outline=3.5)
    yield solid(leaf(80, -20, 48, -58, 28) + leaf(78, -18, 106, -58, 28), PLUM)
    body = blob((-20, -42), (26, -20), (52, 10), (68, 0), (72, -28), (88, -24), (88, 24), (44, 66), (-30, 72), (-86, 44), (-84, -14))
    yield solid(body, PLUM, fill(ellipse(-24, 78, 84, 36), tint(PLUM, 0.7)), glint=curve((-74, -4), (-60, -22), (-40, -30)))
    yield solid(leaf(18, 42, 50, 80, 26), PLUM, outline=3.5)
    yield group(eyes(6, 24), cheeks(22, 40), smile(20, 12, 14), at=(-32, 0))


def tree():
    yield solid(rect(-8, 4, 16, 46, 6), MUD)
    yield solid(cloud(0, -12, 32, 28, 8, 3), LEAF, [fill(circle(x, y, 6), CORAL) for x, y in ((-18, -6), (4, -28), (18, 0))])


def wheel(x, y, radius):
    return solid(circle(x, y, radius), SUN, [stroke(circle(x, y, radius * 0.66), ORANGE, 3.5), fill(circle(x, y, radius * 0.28), CORAL)], shade=3)


def wagon():
    yield [solid(circle(x, y, 15), colour, glint=True, outline=3.5) for x, y, colour in ((0, -24, SUN), (-22, -10, CORAL), (22, -10, PLUM))]
    yield solid(polygon([(-46, -6), (46, -6), (40, 34), (-40, 34)], 8), SKY, fill(heart(0, 10, 10), CREAM))
    yield wheel(-24, 37, 13), wheel(24, 37, 13)


def steam_engine():
    yield solid(cloud(-24, -84, 18, 9, 6, 2) + circle(16, -92, 8), WHITE, ink=edge(SKY), outline=3.5)
    yield solid(polygon([(-62, -60), (-20, -60), (-30, -10), (-52, -10)], 7), SUN, fill(rect(-70, -50, 60, 9), ORANGE))
    yield solid(rect(-84, -22, 120, 76, (36, 0, 0, 30)), CORAL, fill(rect(-4, -30, 10, 90), SUN), glint=curve((-72, 0), (-62, -11), (-48, -13)))
    yield solid(rect(20, -54, 66, 108, 10), SEA), solid(rect(34, -38, 38, 36, 11), tint(SKY, 0.6), outline=3, glint=True)
    yield solid(rect(10, -68, 86, 18, 9), CORAL), solid(rect(-92, 46, 184, 16, 8), PLUM)
    yield group(eyes(8, 15, 7.5), cheeks(22, 27, 7), smile(21, 9, 11), at=(-44, 0))
    yield wheel(-58, 72, 18), wheel(-12, 72, 18), wheel(52, 60, 30)


def notes():
    beam = polygon([(-14, -30), (36, -44), (36, -26), (-14, -12)], 4)
    yield solid(beam + capsule(-11, -24, -11, 30, 8) + capsule(33, -38, 33, 18, 8) + ellipse(-24, 32, 17, 13) + ellipse(20, 20, 17, 13), PLUM, shade=3)


def drum():
    yield solid(rect(-40, -8, 80, 54, (0, 0, 22, 22)), CORAL, stroke(line(*[(x, 36 if i % 2 else 6) for i, x in enumerate(range(-42, 43, 14))]), CREAM, 4))
    yield solid(ellipse(0, -8, 41, 14), CREAM)
    yield solid((capsule(14, -16, 42, -44, 6) + circle(14, -16, 7)).both(), SUN, outline=3, shade=0)


def singing_frog():
    yield solid(ellipse(0, 84, 92, 17), SEA)
    yield solid(ellipse(52, 60, 26, 21).rotate(-30).both() + ellipse(62, 82, 21, 8).both(), LEAF, shade=4)
    yield solid(ellipse(0, 46, 46, 42), LEAF, fill(ellipse(0, 56, 28, 30), tint(SUN, 0.6)))
    yield solid(ellipse(0, -14, 72, 46) + circle(38, -56, 26).both(), LEAF)
    yield fill(circle(38, -56, 18).both(), WHITE), eyes(-55, 36, 11), cheeks(-10, 50), smile(-16, 28, 32)
    yield solid(polygon([(0, 38), (26, 26), (26, 52)], 5).both(), CORAL, outline=3, shade=2), solid(circle(0, 39, 6), SUN, outline=2.5)


def palette():
    blobs = [fill(circle(x, y, 9), colour) for x, y, colour in ((-28, 6, CORAL), (-18, -18, SUN), (8, -24, LEAF), (29, -8, SKY), (-8, 23, PLUM))]
    yield solid(blob((-46, 4), (-26, -32), (20, -36), (47, -6), (32, 14), (18, 18), (10, 38), (-26, 36)), CREAM, blobs)


def rainbow():
    yield stroke(arc(0, 24, 33, 40, 180, 360), edge(CORAL), 36)
    yield [stroke(arc(0, 24, radius, radius + 7, 180, 360), colour, 10) for radius, colour in ((42, CORAL), (33, SUN), (24, SKY))]
    yield solid(cloud(33, 28, 16, 8, 6).both(), WHITE, ink=edge(SKY), outline=3.5, shade=2)


def painter_cat():
    yield solid(limb([(-36, 84), (-72, 74), (-78, 44)], 17), ORANGE)
    yield solid(ellipse(0, 72, 46, 34), SKY, stripes((-50, 40, 100, 70), WHITE, 7))
    yield solid(capsule(42, 76, 62, 72, 14), ORANGE, shade=2), feet(96, 28, ORANGE)
    yield solid(polygon([(18, -40), (62, -76), (66, -10)], 10).both(), ORANGE, fill(polygon([(36, -38), (56, -56), (57, -24)], 5).both(), PINK), shade=0)
    yield solid(symmetric((0, -48), (50, -32), (70, 10), (46, 44), (0, 52)), ORANGE, fill(ellipse(0, 30, 30, 22), CREAM))
    yield eyes(-2, 28), cheeks(20, 45), snout(16, CORAL), stroke((line((58, 12), (80, 6)) + line((58, 22), (78, 26))).both(), edge(ORANGE), 3)
    yield group(solid(ellipse(0, 0, 42, 18) + capsule(0, -16, 2, -25, 7), PLUM, glint=True), at=(-8, -52), rotate=-12)
    yield group(solid(capsule(0, -20, 0, 40, 8), WOOD, outline=3), solid(drop(0, -30, 11), SEA, outline=3), at=(72, 58), rotate=22)
    yield solid(circle(66, 70, 12), ORANGE, outline=3.5)


def moon():
    crescent = blob((10, -46, 0), (-28, -30), (-40, 8), (-14, 42), (22, 42), (44, 18, 0), (16, 16), (-2, -12))
    yield solid(crescent, SUN, [stroke(arc(-20, 2, 7, 6, 20, 160) + arc(-4, 24, 7, 5, 40, 160), INK, 2.6), fill(circle(-24, 19, 6), CHEEK, 0.55)])


def sleepy_owl():
    yield solid(capsule(-84, 88, 84, 84, 15), MUD), solid(leaf(66, 82, 98, 56, 20), LEAF, outline=3)
    feathers = [stroke(arc(x, y, 8, 7, 10, 170), WOOD, 3) for x, y in ((-18, 40), (0, 40), (18, 40), (-9, 56), (9, 56))]
    yield solid(symmetric((0, -60), (48, -44), (64, 10), (46, 66), (0, 80)), SEA, [fill(ellipse(0, 54, 37, 34), CREAM), feathers])
    yield solid(blob((54, 0), (78, 30), (66, 64, 0), (48, 40)).both(), tint(SEA, 0.3), shade=3), solid(ellipse(20, 80, 12, 8).both(), ORANGE, outline=3, shade=0)
    yield solid(circle(24, -12, 27).both(), CREAM, outline=0, shade=0), stroke(arc(25, -16, 13, 11, 15, 165).both(), INK, 4.5), cheeks(5, 36, 9)
    yield solid(polygon([(-10, -6), (10, -6), (0, 16)], 5), ORANGE, outline=3)
    yield solid(blob((-46, -50, 0), (-16, -92), (36, -94), (76, -58, 0), (44, -66), (46, -50, 0)), CORAL, dots((-50, -100, 130, 60), CREAM, 4, 22))
    yield solid(limb([(-46, -46), (0, -54), (46, -46)], 16), CREAM), solid(circle(78, -54, 11), SUN, outline=3.5)


def carrot():
    tops = union(leaf(0, -22, x, y, 15) for x, y in ((-20, -52), (0, -60), (20, -52)))
    yield group(solid(tops, LEAF, outline=3.5, shade=2),
                solid(symmetric((0, -28), (22, -18), (16, 20), (0, 52)), ORANGE, group(small_face(0.65), at=(0, -6))), rotate=14)


def strawberry():
    pips = [fill(ellipse(x, y, 2, 3.2), CREAM) for x, y in ((-26, -12), (26, -12), (-12, 24), (12, 24), (0, 35))]
    yield solid(symmetric((0, -28), (36, -20), (30, 20), (0, 48)), CORAL, [pips, small_face(0.9)])
    yield solid(star(0, -30, 28).scale(1, 0.55), LEAF, outline=3.5, shade=2)


def garden_rabbit():
    fur = "#FFFDF8"
    yield solid(capsule(32, 76, 60, 66, 18).both(), fur, shade=3)
    yield solid(ellipse(0, 78, 42, 28), SKY, fill(circle(14, 77, 4.5).both(), SUN)), feet(97, 30, fur)
    for side, angle in ((-1, -14), (1, 20)):
        ear = solid(ellipse(0, -38, 18, 44), fur, fill(ellipse(0, -36, 8, 30), PINK))
        yield group(ear, at=(20 * side, -20), rotate=angle)
    yield solid(symmetric((0, -28), (42, -14), (62, 28), (40, 58), (0, 64)), fur)
    yield solid(rect(-7, 42, 14, 13, (0, 0, 4, 4)), WHITE, outline=2, shade=0), eyes(14, 25), cheeks(34, 41), snout(29, CORAL)
    yield solid(flower(-34, -20, 16), SUN, fill(circle(-34, -20, 5), ORANGE), outline=3, shade=2)


@dataclass(frozen=True)
class App:
    key: str
    title: str
    hero: Callable
    friends: tuple
    sky: str
    ground: str
    confetti: Callable

    @property
    def package(self):
        return f"com.quorvandell.{self.key}"

    @property
    def link(self):
        return f"https://store.example/{self.package}"


APPS = (
    App("bakery", "Bramble Bakery", baker_bear, (cupcake, biscuit), tint(PINK, 0.15), tint(SUN, 0.45), heart),
    App("moon", "Zoomy Moon", rocket, (planet, happy_star), NIGHT, tint(PLUM, 0.35), sparkle),
    App("bay", "Blub Blub Bay", whale, (octopus, fish), SKY, tint(SUN, 0.5), circle),
    App("valley", "Tootle Valley", steam_engine, (tree, wagon), tint(SKY, 0.25), LEAF, flower),
    App("pond", "Plinky Pond", singing_frog, (drum, notes), SUN, SKY, circle),
    App("dabble", "Dabble Cat", painter_cat, (palette, rainbow), SEA, tint(PINK, 0.3), splat),
    App("snoozle", "Snoozle Tree", sleepy_owl, (moon, happy_star), mix(NIGHT, SKY, 0.25), mix(NIGHT, SEA, 0.5), star),
    App("patch", "Munchy Patch", garden_rabbit, (carrot, strawberry), tint(LEAF, 0.1), tint(WOOD, 0.2), flower),
)


def backdrop(app, width, height):
    unit, chance = min(width, height), random.Random(app.key)
    yield gradient(rect(0, 0, width, height), app.sky, tint(app.sky, 0.4))
    step = unit / 4
    for row in range(round(height / step)):
        for column in range(round(width / step)):
            x, y = (column + chance.uniform(0.2, 0.8)) * step, (row + chance.uniform(0.2, 0.8)) * step
            yield fill(app.confetti(x, y, unit * chance.uniform(0.02, 0.04)), WHITE, 0.4)
    yield fill(wave(0, width, height - unit * 0.27, unit * 0.07, 1.5, height), tint(app.ground, 0.35))
    yield fill(wave(0, width, height - unit * 0.18, -unit * 0.05, 2, height), app.ground)


def placed(figure, x, y, scale, rotate=0):
    return group(figure(), at=(x, y), scale=scale, rotate=rotate)


def icon(app, size, rounding=0.24):
    """A square with round corners; a rounding of 0.5 makes it a disc."""
    rim = size * 0.025
    tile = rect(rim, rim, size - 2 * rim, size - 2 * rim, size * rounding)
    yield stroke(tile, edge(app.sky), 1.6 * rim)
    yield clip(tile, backdrop(app, size, size), placed(app.hero, size / 2, size / 2, size * (0.0043 - 0.0012 * rounding)))


def banner(app, width, height):
    """The hero with two friends: beside it in a wide picture, below it in a tall one. It fills the whole rectangle."""
    yield backdrop(app, width, height)
    left, right = app.friends
    if width > height:
        scale = min(height / 240, width / 450)
        yield placed(left, width * 0.16, height * 0.62, scale * 0.95, -6), placed(right, width * 0.85, height * 0.56, scale * 0.95, 6)
        yield placed(app.hero, width / 2, height * 0.5, scale)
    else:
        scale = min(width / 240, height / 340)
        yield placed(app.hero, width / 2, height * 0.36, scale)
        yield placed(left, width * 0.26, height * 0.81, scale * 0.85, -6), placed(right, width * 0.74, height * 0.82, scale * 0.85, 6)


def card(app, width, height):
    """The banner with round corners and an outline, for a .png that can be touched."""
    rim = min(width, height) * 0.014
    frame = rect(rim, rim, width - 2 * rim, height - 2 * rim, min(width, height) * 0.09)
    yield stroke(frame, edge(app.sky), 1.8 * rim), clip(frame, banner(app, width, height))


# How each type of the catalogue's pictures is drawn, and its size in points: one number for a square.
DRAWINGS = {"roundIcon": (icon, (256,)), "bannerLandscape": (card, (720, 400)), "bannerPortrait": (card, (300, 420))}
PICTURE_TYPES = tuple(DRAWINGS)
TAGS = ("tag_no_reading", "tag_offline", "tag_ages")


def catalogue(address, check):
    """The JSON catalogue. `address(app, type)` gives the address, or the packaged name, of a picture."""
    def section(title, picture_type, apps, new=(), top=(), **options):
        items = [dict(appName=app.package, index=0, isNewContent=app in new, isTop=app in top) for app in apps]
        return dict(title=title, type=picture_type, sectionIcon="star" if title else "", assets=items, **options)

    def entry(app):
        assets = [dict(assetPath=address(app, kind), assetType=kind, assetIndex=0) for kind in PICTURE_TYPES]
        return dict(appName=app.package, appTitle=app.title, linkAndroid=app.link, assets=assets, tags=TAGS)

    return dict(checkDate=check, list=[entry(app) for app in APPS], sections=[
        section("", "bannerLandscape", APPS[:5], enableLoop=True, enableAutoMove=True),
        section("store_favourites", "roundIcon", APPS[2:7], isRanking=True),
        section("store_new", "bannerPortrait", APPS[:3:-1], new=APPS[6:]),
        section("store_all", "roundIcon", APPS, top=APPS[2:3]),
    ])


def xml(name, content):
    """Text of an element. `content` is a value, a dict of children, or a list of (name, content) for repeated ones."""
    def element(name, content):
        made = ElementTree.Element(name)
        if isinstance(content, (dict, list)):
            made.extend(element(*child) for child in (content.items() if isinstance(content, dict) else content))
        else:
            made.text = str(content)
        return made

    root = element(name, content)
    ElementTree.indent(root)
    return ElementTree.tostring(root, "unicode") + "\n"


def older_store(address, check, sections=(("PellwickApp", APPS),)):
    """The older store's XML list, with `address` as for `catalogue`, and `sections` as (title, apps) pairs."""
    def items(kind, picture_type, apps):
        return [(kind + "Item", {"id": APPS.index(app) + 1, "name": app.package, "img": address(app, picture_type),
                                 "link_Android": app.link, "isLink": 0, kind + "Title": app.title}) for app in apps]

    listed = [("sectionItem", dict(id=i, sectionTitle=title, section_Icons=items("icon", "roundIcon", apps)))
              for i, (title, apps) in enumerate(sections, 1)]
    return xml("listStoreDataRoot", dict(check=check, arrayBanners=items("banner", "bannerLandscape", APPS[:5]),
                                         arraySections=listed))
