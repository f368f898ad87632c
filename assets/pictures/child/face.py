"""The head, the eyes and the expressions."""

from kit import *

from .body import GIRL

EYE_X, EYE_Y = 58, 203
PUPIL_X = 56
IRISES = {1: "#3F9BE0", 2: "#7A4526", 3: "#6B4030", 4: "#5E9B48"}
BROWS = {1: "#A5602F", 2: "#33202B", 3: "#3D3148", 4: "#54321F"}
LASH = "#3A2536"
THROAT = "#8E2F4C"
TONGUE = "#FF8088"
PLAQUE = "#F0D36A"

SKULL = path("M0 52C84 52 140 110 140 196C146 272 92 324 0 324C-92 324 -146 272 -140 196C-140 110 -84 52 0 52Z")
_WHITES = ellipse(EYE_X, EYE_Y, 30, 31.5).both()


def bare_head(skin):
    """Ears, cheeks and nose, and the dark rims that the eye whites lie on: a pupil may roll anywhere on the whites."""
    tone = SKINS[skin]
    folds = curve((146, 205), (154, 213), (148, 230)).both()
    yield solid(ellipse(143, 218, 22, 27).rotate(12).both(), tone, stroke(folds, darker(tone, 0.35), 4), shade=4)
    freckles = skin == 1 and fill(union(circle(x, y, 2.2) for x, y in ((84, 252), (96, 247), (97, 259))).both(), WOOD, 0.7)
    cheeks = [glow(x, 257, 36, CORAL, 0.42, ry=25) for x in (-90, 90)]
    yield solid(SKULL, tone, [cheeks, freckles], shade=10)
    yield fill(ellipse(0, 238, 13, 9), mix(tone, CORAL, 0.14))
    yield stroke(curve((-10, 241), (0, 246.5), (10, 241)), mix(tone, edge(tone), 0.8), 3.5)
    yield fill(ellipse(-3, 235, 4.5, 2.8), WHITE, 0.25)
    yield fill(ellipse(EYE_X, EYE_Y, 32, 33.5).both(), mix(edge(tone), LASH, 0.2))
    yield fill(ellipse(EYE_X + 0.5, EYE_Y - 4.5, 33, 33.5).both(), LASH)


def eye_whites(sex):
    if sex == GIRL:
        lashes = union(limb([polar(EYE_X, EYE_Y - 3, 34, angle), polar(EYE_X + 3, EYE_Y - 7, 43, angle + 3)], 6, 3.5)
                       for angle in (-52, -33, -14))
        yield fill(lashes.both(), LASH)
    yield fill(_WHITES, "#E4E0F2")
    yield clip(_WHITES, fill(_WHITES.move(0, 6), WHITE))


def pupil(skin):
    """Round (0, 0)."""
    iris, colour = ellipse(0, -2.5, 25.5, 29.5), IRISES[skin]
    yield fill(iris, mix(colour, LASH, 0.6))
    yield gradient(iris.scale(0.9), mix(colour, LASH, 0.45), colour, mix(colour, SUN if skin > 1 else WHITE, 0.4))
    yield fill(ellipse(0, -3, 16, 18.5), "#261826")
    yield fill(circle(-8, -12, 8.5) + circle(11, 8, 4), WHITE)


def eyelids(sex, skin, laughing=False):
    """Patches of skin that hide the open eyes."""
    yield fill((ellipse(EYE_X, EYE_Y - 2.5, 36, 40) + ellipse(EYE_X + 28, EYE_Y - 28, 24, 26)).both(), SKINS[skin])
    bend = -19 if laughing else 14
    level = EYE_Y + (12 if laughing else 2)
    yield stroke(curve((EYE_X - 27, level), (EYE_X, level + bend), (EYE_X + 27, level)).both(), LASH, 6.5)
    if sex == GIRL:
        yield stroke(union(line((EYE_X + x, level + bend * y), (EYE_X + x + 8, level + bend * (y + 0.45)))
                           for x, y in ((14, 0.72), (24, 0.2))).both(), LASH, 4)


def _brows(sex, skin, lift=0, worry=0):
    """A positive `worry` raises the inner ends; a negative one scowls."""
    y = 152 - lift
    brow = limb([(42, y - worry), (60, y - 3 + abs(worry) * 0.25), (77, y + 4 + worry * 0.5)],
                *((6.5, 4.5) if sex == GIRL else (7.5, 5.5)))
    return fill(brow.both(), BROWS[skin])


def _lip(skin):
    return mix(edge(SKINS[skin]), "#5A1F38", 0.6)


def _open_mouth(skin, shape, teeth=True):
    x, y, w, h = shape.box
    tongue = ellipse(0, y + h, w * 0.33, h * 0.42)
    return solid(shape, THROAT, [fill(tongue, TONGUE), teeth and fill(rect(x + w * 0.14, y - 10, w * 0.72, 12 + h * 0.24, 8), WHITE)],
                 outline=3.5, ink=_lip(skin), shade=0)


def _smile(skin):
    yield stroke(curve((-29, 269), (0, 283), (29, 269)), _lip(skin), 5)
    yield stroke(curve((25, 264), (31, 266.5), (34, 272)).both(), _lip(skin), 3.2)
    yield stroke(curve((-8, 294), (0, 295.5), (8, 294)), darker(SKINS[skin], 0.25), 3.5)


def _laugh(skin, half_width, depth):
    return _open_mouth(skin, symmetric((0, 265), (half_width - 7, 261), (half_width, 267),
                                       (half_width * 0.66, 265 + depth * 0.76), (0, 265 + depth)))


def _pout(skin, droop, tears=False):
    yield stroke(curve((-23, 277 + droop), (0, 276 - droop * 0.3), (23, 277 + droop)), _lip(skin), 5)
    yield stroke(curve((-8, 290), (0, 288), (8, 290)), darker(SKINS[skin], 0.3), 4)
    if tears:
        yield solid(drop(-66, 258, 8), tint(SKY, 0.4), outline=2, ink=SKY, shade=0, glint=True)


def _grin_shape(opening):
    half, depth = 40 + 13 * opening, 14 + 32 * opening
    top = 269 - 9 * opening
    return symmetric((0, top + 1), (half - 22, top - 2), (half - 3, top - 4), (half - 4, top + depth * 0.36),
                     (half * 0.55, top + depth * 0.84), (0, top + depth))


def teeth(opening, dirty):
    """Both rows, as far as a grin of that opening (0 to 1) shows them."""
    grin = _grin_shape(opening)
    _, y, _, h = grin.box
    bite, colour = y + h * 0.53, PLAQUE if dirty else WHITE
    rows = [rect(x - 8.5, y - 10 if upper else bite + 4 - x * x / 220, 17, bite - y + 8 - x * x / 220 if upper else 40, 6)
            for upper in (True, False) for x in (-42.5, -25.5, -8.5, 8.5, 25.5, 42.5)]
    crumbs = dirty and [fill(splat(x, bite + dy, size, seed=i + 1, arms=5, droplets=0), crumb) for i, (x, dy, size, crumb) in enumerate(
        [(-27, -11, 7, MUD), (8, -10, 6.5, "#6FA843"), (35, -16, 6, MUD), (-10, 12, 6.5, "#6FA843"), (21, 9, 6, MUD), (-43, -18, 4, WOOD)])]
    return clip(grin, [[fill(tooth, colour), stroke(tooth, mix(colour, INK, 0.25), 1.4)] for tooth in rows], crumbs)


def _grin(skin, opening, dirty=False):
    return [solid(_grin_shape(opening), THROAT, outline=3.5, ink=_lip(skin), shade=0), teeth(opening, dirty)]


def _tongue_out(skin):
    yield solid(limb([(10, 280), (14, 294)], 24), TONGUE, stroke(line((11, 280), (13, 293)), CORAL, 2.5), outline=3, shade=0)
    yield fill(polygon([(-10, 262), (32, 256), (30, 270), (0, 279), (-10, 278)]), SKINS[skin])
    yield stroke(curve((-30, 270), (2, 280), (34, 264)), _lip(skin), 5)


HALF_GRIN = 0.4

# How far the brows lift, how worried they are, and the mouth.
MOODS = {
    "calm": (0, 0, _smile),
    "glad": (2, 0, lambda skin: _laugh(skin, 34, 20)),
    "happy": (4, 1, lambda skin: _laugh(skin, 41, 33)),
    "laughing": (6, 2, lambda skin: _laugh(skin, 44, 38)),
    "glum": (0, 5, lambda skin: _pout(skin, 3)),
    "sad": (0, 11, lambda skin: _pout(skin, 10, tears=True)),
    "curious": (4, 1, lambda skin: _open_mouth(skin, ellipse(0, 278, 13, 11), teeth=False)),
    "wow": (9, 3, lambda skin: _open_mouth(skin, ellipse(0, 280, 19, 22), teeth=False)),
    "half grin": (2, 0, lambda skin: _grin(skin, HALF_GRIN)),
    "grin": (4, 0, lambda skin: _grin(skin, 1)),
    "dirty grin": (2, 6, lambda skin: _grin(skin, 1, dirty=True)),
    "cheeky": (0, -6, _tongue_out),
    "cross": (-4, -12, lambda skin: _pout(skin, 7)),
}


def expression(sex, skin, mood):
    lift, worry, mouth = MOODS[mood]
    return [_brows(sex, skin, lift, worry), svg(mouth(skin))]


def face(sex, skin, mood="calm", eyes="open", look=(0, 0)):
    """A whole head without hair. `eyes` is "open", "closed", "laughing" or "wink"; `look` moves the pupils, by up to 12."""
    yield bare_head(skin)
    yield eye_whites(sex)
    yield clip(_WHITES, [group(pupil(skin), at=(x + look[0], EYE_Y + look[1])) for x in (-PUPIL_X, PUPIL_X)])
    if eyes != "open":
        lids = eyelids(sex, skin, laughing=eyes != "closed")
        yield clip(rect(0, 100, 150, 200), lids) if eyes == "wink" else lids
    yield expression(sex, skin, mood)
