"""Whole children, put together as the game does it."""

from kit import group

from .body import STANDING, body
from .face import face
from .garments import BOTTOM, SOCKS, TOP, garment
from .hair import hairdo

NECK = (0, 315)


def head(sex, skin, hair=1, hair_colour=None, **looks):
    """With its hair. `looks` are the mood, eyes and look of `face`."""
    style = hairdo(sex, skin, hair, hair_colour)
    return [style.back, *face(sex, skin, **looks), style.front]


def child(sex, skin, hair=1, *, top=0, bottom=0, socks=0, pose=STANDING, tilt=0, hair_colour=None, **looks):
    """Garments are variants 1 to 4, or 0 for none. `tilt` turns the head."""
    style = hairdo(sex, skin, hair, hair_colour)
    clothes = [garment(kind, sex, variant, pose).draw() for kind, variant in ((SOCKS, socks), (BOTTOM, bottom), (TOP, top)) if variant]
    return [group(style.back, rotate=tilt, about=NECK), body(sex, skin, pose), clothes,
            group(face(sex, skin, **looks), style.front, rotate=tilt, about=NECK)]
