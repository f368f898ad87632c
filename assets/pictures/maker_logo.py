"""The maker's animated logo: a blob of paint drops, bounces twice, and the letters pop in, in time with the jingle."""

import plistlib

from kit import *
from kit.fonts import lettering_width

MAKER = "Pellwick"
ATLAS = "LogoSpine.atlas"
FONT_SIZE = 220
LETTER_BOX = (270, 270)
BLOB_BOX = (360, 380)
PUDDLE_BOX = (640, 170)
GROUND = 250
LANDINGS = (0.5, 0.95, 1.25)
FIRST_LETTER, CHORD, END = 1.45, 2.05, 2.6

sheet(ATLAS, texture="LogoSpine.png", trim=False,
      describe=lambda texture, _, frames: plistlib.dumps({"texture": texture, "frames": frames}))


@picture("bg_white.png", 16, 16, density=0.25)
def paper():
    return fill(rect(0, 0, 16, 16), WHITE)


def part(name, size, *args):
    return picture(f"logo_{name}.png", *size, origin="centre", density=0.7, sheet=ATLAS, args=args)


def paint_blob(eyes_open):
    body = blob((26, -172, 0), (52, -108), (140, -10), (156, 90), (96, 162), (-96, 162), (-156, 90), (-136, -12), (-30, -112))
    yield solid(body, SEA, outline=9, shade=20)
    yield shine(curve((-118, 20), (-92, -26), (-52, -62)), 18)
    yield fill(ellipse(96, 88, 26, 17).both(), PINK, 0.85)
    if eyes_open:
        yield [[fill(ellipse(x, 40, 27, 33), WHITE), fill(circle(x, 44, 17), INK), fill(circle(x - 6, 36, 6), WHITE)] for x in (-52, 52)]
    else:
        yield stroke(arc(52, 54, 24, 22, 200, 340).both(), INK, 11)
    yield solid(path("M-34 92Q0 100 34 92Q30 134 0 134Q-30 134 -34 92Z"), "#8E3550", fill(ellipse(0, 134, 22, 16), CORAL), outline=5, shade=0)


part("blob", BLOB_BOX, True)(paint_blob)
part("blob_squeezed", BLOB_BOX, False)(paint_blob)


@part("puddle", PUDDLE_BOX)
def puddle():
    return solid(splat(0, 0, 220, 4, 9, 5).scale(1, 0.26, (0, 0)), tint(SEA, 0.4), outline=8)


@part("sparkle", (110, 110))
def twinkle():
    return solid(sparkle(0, 0, 46), SUN, outline=6)


for i, letter in enumerate(MAKER):
    part(f"letter{i}", LETTER_BOX, letter, 0, 80, FONT_SIZE, BRIGHTS[(i + 6) % 8], 0, None)(lettering)


def region(name, size, y=0):
    return dict(type="region", picture=f"logo_{name}.png", width=size[0], height=size[1], y=y)


def blob_mesh(name):
    """Six corners, so that less of the empty picture is drawn. It stands on its bone."""
    uvs = [(0, 0), (1, 0), (1, 0.55), (0.68, 1), (0.48, 1), (0, 0.55)]
    return dict(type="mesh", picture=f"logo_{name}.png", uvs=uvs, hull=len(uvs),
                vertices=[((u - 0.5) * BLOB_BOX[0], v * BLOB_BOX[1] - 24) for u, v in uvs],
                triangles=[corner for i in range(1, len(uvs) - 1) for corner in (0, i, i + 1)])


def pop(time, peak=1.3):
    keys = [[time, 0], [time + 0.12, peak, "out"], [time + 0.26, 1, "inOut"]]
    return dict(scaleX=keys, scaleY=keys)


def bouncing():
    y, squash = [[0, 2200]], [[0, 1.2]]
    for landing, following, height, flat in zip(LANDINGS, (*LANDINGS[1:], FIRST_LETTER), (330, 130, 0), (0.55, 0.7, 0.82)):
        top = (landing + following) / 2 + 0.03
        y += [[landing, GROUND, "in"], [landing + 0.06, GROUND], [top, GROUND + height, "out"]]
        squash += [[landing - 0.02, 1.12], [landing + 0.04, flat, "out"], [top, 1.06, "inOut"]]
    squash += [[CHORD - 0.1, 0.9, "inOut"], [CHORD + 0.1, 1.12, "out"], [END, 1, "inOut"]]
    return dict(y=y, scaleY=squash, scaleX=[[time, 1 / value ** 0.7, *ease] for time, value, *ease in squash],
                rotation=[[CHORD - 0.1, 0], [CHORD + 0.1, 7, "out"], [CHORD + 0.35, -4, "inOut"], [END, 0, "inOut"]])


@datafile("LogoSpine.json")
def skeleton():
    bones, slots, attachments, moves = [dict(name="root")], [], {}, {}

    def add(name, attachment, x, y, move):
        bones.append(dict(name=name, parent="root", x=x, y=y))
        slots.append(dict(name=name, bone=name, attachment=name))
        attachments[name], moves[name] = attachment, move

    add("puddle", region("puddle", PUDDLE_BOX), 0, GROUND + 6, pop(LANDINGS[0], 1.15))
    add("blob", blob_mesh("blob"), 0, GROUND, bouncing())
    widths = [(lettering_width(letter) + 0.09) * FONT_SIZE for letter in MAKER]
    for i, width in enumerate(widths):
        start = FIRST_LETTER + i * (CHORD - FIRST_LETTER - 0.1) / len(MAKER)
        add(f"letter{i}", region(f"letter{i}", LETTER_BOX), sum(widths[:i]) + (width - sum(widths)) / 2, 30,
            pop(start) | dict(rotation=[[start, -30], [start + 0.26, 3 if i % 2 else -3, "out"]]))
    for i, at in enumerate(((-270, 500), (260, 570), (330, 400))):
        add(f"sparkle{i}", region("sparkle", (110 - 20 * i,) * 2), *at, pop(CHORD + 0.08 * (i + 1), 1.5))

    attachments["squeezed"] = blob_mesh("blob_squeezed")
    blinks = [key for time in (*LANDINGS, CHORD) for key in ([time, "squeezed"], [time + 0.14, "blob"])]
    looks = dict(blob=dict(attachment=[[0, "blob"], *blinks], opacity=[[0, 0], [0.1, 1]]))
    return dict(bones=bones, slots=slots, attachments=attachments, animations=dict(animation=dict(bones=moves, slots=looks)))
