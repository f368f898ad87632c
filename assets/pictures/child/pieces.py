"""Cuts the child into the pictures that the game puts together, and lists them in the dress-up catalogue."""

import math
from xml.etree import ElementTree

from kit import *

from .body import BOY, GIRL, body
from .creases import balled, crumpled
from .face import EYE_Y, HALF_GRIN, PUPIL_X, bare_head, expression, eye_whites, eyelids, pupil, teeth
from .garments import BOTTOM, SOCKS, TOP, garment
from .hair import hairdo

BOX_MIDDLE = 345
SEX_NUMBERS = {BOY: 1, GIRL: 2}
HEAD, EYES, EXPRESSION, HAIR, BODY = 1, 2, 3, 4, 20
# Category and the base of its ids.
GARMENT_CATEGORIES = {SOCKS: (5, 496), TOP: (6, 1096), BOTTOM: (7, 896)}
# Tops lie under the head, so that the chin hides the inside of their collars.
LEVELS = {BODY: 10, 5: 12, 7: 14, 6: 16, HEAD: 20, EYES: 24, EXPRESSION: 26, HAIR: 30}
BACK_HAIR_LEVEL = 5

# The toothbrush only counts in the lowest fifth of the expression piece, so it reaches far above the brows.
EXPRESSION_SIZE, EXPRESSION_MIDDLE = (180, 330), 145
# The moods that play into an expression, and those that it then holds.
EXPRESSIONS = {
    "felice": (["glad", "happy"], ["laughing", "happy"] * 4),
    "triste": (["glum", "sad"], ["sad"] * 12),
    "wow": (["curious", "wow"], ["wow"] * 6),
    "dentiPuliti": (["half grin", "grin"], ["grin"] * 9),
    "dentiSporchi": (["half grin", "dirty grin"], ["dirty grin"] * 9),
}
FRAME_TIME = 0.09
WARDROBE_ICON_PIXELS = 240
LEAST_GARMENT_PIXELS = 390

_objects = {category: [] for category in sorted(LEVELS)}
_dirty_teeth_animations = {}


def _piece(name, size, middle, draw, *args, **options):
    """A picture centred on the child's axis, `middle` from the top of its box."""
    picture(name, *size, origin=(-size[0] / 2, middle - size[1] / 2), args=args, **options)(draw)
    return name


def _list(category, object_id, middle, file1, default=False, **attributes):
    """The catalogue counts in half units, upwards from the middle of the box."""
    _objects[category].append(dict(id=object_id, file1=file1, offsetx=0, offsety=2 * (BOX_MIDDLE - middle), **attributes,
                                   **({"default": "true"} if default else {})))


def _middle(shape):
    return round(shape.centre[1])


def _size_round(shape, middle, margin):
    x, y, w, h = shape.box
    return 2 * math.ceil(max(-x, x + w) + margin), 2 * math.ceil(max(middle - y, y + h - middle) + margin)


def _add_head(skin):
    _list(HEAD, skin + 100, 189, _piece(f"testa_E{skin}.png", (344, 288), 189, bare_head, skin), default=skin == 1)


def _add_body(sex, skin, number, default):
    _list(BODY, number + 1996, 488, _piece(f"corpo_{sex}_E{skin}.png", (372, 408), 488, body, sex, skin, density=1.3), default)


def _add_eyes(sex, skin, number, default):
    _list(EYES, number + 696, EYE_Y, _piece(f"occhi_{sex}_E{skin}.png", (216, 96), EYE_Y, eye_whites, sex, density=2), default,
          file3=_piece(f"pupilla_{sex}_E{skin}.png", (54, 66), 0, pupil, skin, density=2.5),
          file4=_piece(f"palpebra_{sex}_E{skin}.png", (228, 112), EYE_Y, eyelids, sex, skin), distCentro=2 * PUPIL_X)


def _add_expression(sex, skin, number, default):
    base, sheet_name = f"espressione_{sex}_E{skin}", f"Espressioni_{sex}_E{skin}"
    _list(EXPRESSION, number + 796, EXPRESSION_MIDDLE,
          _piece(base + ".png", EXPRESSION_SIZE, EXPRESSION_MIDDLE, expression, sex, skin, "calm"), default)

    moods = sorted({"calm"}.union(*[entry + held for entry, held in EXPRESSIONS.values()]))
    frames = {mood: _piece(f"{base}_{mood.replace(' ', '_')}.png", EXPRESSION_SIZE, EXPRESSION_MIDDLE, expression, sex, skin, mood,
                           sheet=sheet_name + ".plist") for mood in moods}
    by_name = {}
    for name, (entry, held) in EXPRESSIONS.items():
        leaving = [entry[0], "calm"]
        for kind, steps in ("in", entry), ("out", leaving), ("inout", entry + held + leaving):
            by_name[f"{base}_{name}_{kind}"] = dict(frames=[frames[mood] for mood in steps], delay=FRAME_TIME)
    animations(sheet_name + "_SheetAnimations.plist", by_name)

    # The sink shuts the mouth in one go, so the layer has to go as quickly.
    for kind, steps in ("in", (1, 2)), ("out", (0,)):
        _dirty_teeth_animations[f"{base}_dentiSporchi_{kind}_denti"] = dict(
            frames=[f"dentiSporchi_{step}.png" for step in steps], delay=FRAME_TIME)


def _add_dirty_teeth():
    """The layer that the toothbrush rubs away. It keeps step with the clean grin beneath it."""
    for step, opening in enumerate((0, HALF_GRIN, 1)):
        _piece(f"dentiSporchi_{step}.png", EXPRESSION_SIZE, EXPRESSION_MIDDLE, lambda opening: opening and teeth(opening, dirty=True),
               opening, sheet="dentiSporchi.plist", density=2)
    animations("dentiSporchi_SheetAnimations.plist", _dirty_teeth_animations)


def _add_hair(sex, skin, style, default):
    hair, name = hairdo(sex, skin, style), f"capelli_{sex}_E{skin}_0{style}"
    middle = _middle(hair.front_shape)
    _list(HAIR, style + 4 * skin + 16 * SEX_NUMBERS[sex] + 980, middle,
          _piece(name + ".png", _size_round(hair.front_shape, middle, 7), middle, lambda: hair.front), default,
          file2=_piece(name + "_back.png", _size_round(hair.back_shape, middle, 7), middle, lambda: hair.back, density=1.1),
          level2=BACK_HAIR_LEVEL)


def _add_garment(kind, sex, variant):
    category, id_base = GARMENT_CATEGORIES[kind]
    number = variant + 4 * SEX_NUMBERS[sex]
    item, name = garment(kind, sex, variant), f"{kind}_{sex}_0{variant}"
    middle = _middle(item.shape)
    size = _size_round(item.shape, middle, 17)
    density = max(1.5, LEAST_GARMENT_PIXELS / size[0])
    _list(category, number + id_base, middle, _piece(name + ".png", size, middle, item.draw, density=density), order=number - 4, radius=110)
    _piece(name + ".png", size, middle, item.draw, density=WARDROBE_ICON_PIXELS / size[0], sheet="Splotchly_Vestiti.plist")
    _piece(name + "_stropicciata.png", size, middle, crumpled, item, number + id_base, density=density)
    _piece(name + "_palla.png", (150, 150), 0, balled, item, number + id_base)


def _add_everything():
    for skin in SKINS:
        _add_head(skin)
    for sex, sex_number in SEX_NUMBERS.items():
        for skin in SKINS:
            first_child = (sex, skin) == (BOY, 1)
            for add in _add_body, _add_eyes, _add_expression:
                add(sex, skin, skin + 4 * sex_number, first_child)
            for style in range(1, 5):
                _add_hair(sex, skin, style, first_child and style == 1)
        for kind in GARMENT_CATEGORIES:
            for variant in range(1, 5):
                _add_garment(kind, sex, variant)
    _add_dirty_teeth()


_add_everything()


@datafile("imageData.xml")
def dress_up_catalogue():
    def element(parent, tag, **attributes):
        return ElementTree.SubElement(parent, tag, {key: str(value) for key, value in attributes.items()})

    root = ElementTree.Element("configuration", id="1")
    character = element(element(root, "pack", id=10), "character", id=1)
    garment_categories = [category for category, _ in GARMENT_CATEGORIES.values()]
    for category, objects in _objects.items():
        parent = element(character, "category", id=category, level=LEVELS[category], x=0, y=0, onlyone="true",
                         type="dress" if category in garment_categories else "body")
        for attributes in objects:
            element(parent, "object", **attributes)
    ElementTree.indent(root)
    return ElementTree.tostring(root, "utf-8", xml_declaration=True)


@picture("sporco.png", 120, 120, origin="centre")
def stain():
    """Shown faintly, so it is very dark for the light skins and has light specks for the dark ones."""
    lobes = [limb([(0, 0), polar(0, 0, reach, angle)], 44, width)
             for angle, reach, width in ((-5, 38, 22), (52, 30, 32), (118, 40, 18), (172, 30, 34), (232, 38, 24), (292, 28, 34))]
    yield fill(union(lobes, circle(-48, -28, 5), circle(44, -32, 6), circle(2, 52, 4.5)), "#301200")
    yield stroke(curve((-22, -8), (-16, -21), (-4, -22)) + curve((12, 20), (22, 15), (26, 6)), "#FFE2A8", 5)
    yield fill(union(circle(12, -24, 3), circle(-14, 16, 3.2), circle(4, -2, 2.2), circle(28, -12, 2)), "#FFE2A8")
