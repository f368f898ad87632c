"""The hand and the arrow that show what to do."""

from kit import *

SHEET = "HintManager_Sheet.plist"
TIP = (42, 6)  # The code holds the hand at 30% of its top edge.


def glove():
    palm = blob((36, 74), (70, 62), (108, 74), (112, 104), (100, 128), (62, 132), (42, 112))
    fingers = [capsule(42, 19, 49, 84, 26), capsule(71, 62, 73, 84, 24), capsule(91, 66, 91, 88, 23),
               capsule(108, 76, 105, 98, 21), limb([(18, 84), (34, 102), (56, 118)], 23, 30)]
    seam = edge(WHITE)
    yield solid(union(palm, fingers), WHITE, [
        stroke(line((59, 58), (61, 78)) + line((82, 60), (82, 80)) + line((101, 68), (99, 85)), seam, 3.2),
        stroke(curve((35, 78), (38, 92), (45, 101)), seam, 3.2),
        stroke(line((70, 101), (72, 114)) + line((85, 101), (85, 113)), seam, 3, 0.4)], ink=mix(seam, INK, 0.5), shade=6)
    yield solid(capsule(60, 137, 102, 131, 22), CORAL, glint=line((60, 133), (76, 130.5)))


def hand(press):
    """`press` runs from 0, lifted, to 1, on the glass."""
    if press > 0.5:
        for angle in (180, 140, 0, 40):
            ray = capsule(*polar(42, 14, 23, angle), *polar(42, 14, 23 + 11 * press, angle), 6)
            yield solid(ray, SUN, outline=2, shade=0)
    lift = 11 * (1 - press)
    yield group(fill(capsule(42, 19, 49, 84, 28) + ellipse(76, 100, 42, 42), INK, 0.16),
                at=(lift + 2, lift * 0.6 + 2), scale=1 - 0.12 * press, about=TIP)
    yield group(glove(), scale=(1 - 0.08 * press, 1 - 0.16 * press), rotate=-5 * press, about=TIP)


PRESS = ["finger_up.png", "finger_1.png", "finger_2.png", "finger_down.png"]
for step, name in enumerate(PRESS):
    picture(name, 140, 154, density=2, sheet=SHEET, args=[step / 3])(hand)

animations("HintManager_SheetAnimations.plist", {
    "click": dict(frames=PRESS + PRESS[-1:] * 2 + PRESS[::-1], delay=0.06),
    "click_down": dict(frames=PRESS, delay=0.06),
    "click_up": dict(frames=PRESS[::-1], delay=0.06),
})


@picture("demo_next.png", 170, 154)
def marker():
    arrow = polygon([(8, 48), (76, 48), (76, -4), (172, 77), (76, 158), (76, 106), (8, 106)], [18, 5, 26, 20, 26, 5, 18])
    yield solid(arrow, SUN, glint=line((24, 62), (62, 62)))
