"""The tutorial's shades: dusk over the whole page, with a pool of light on the hotspots that work at each step."""

from kit import *

CENTRE = (387, 1024 - 436)
WIDTH, HEIGHT = 800, 2000

# Boxes in the house's coordinates. A sign is drawn above the shade, at a place that depends on the screen.
POOLS = {
    2: (358, 264, 236, 214),
    3: (192, 244, 162, 228),
    4: (-90, 862, 320, 300, 140),
    5: (424, 484, 226, 214),
    6: (238, 510, 138, 208),
    7: (284, 812, 134, 158),
    8: (438, 744, 170, 188),
    9: (132, 786, 178, 168),
    10: (470, 862, 360, 300, 140),
}

for step, pool in POOLS.items():
    @picture(f"ombre_{step}.png", WIDTH, HEIGHT, origin=(CENTRE[0] - WIDTH / 2, CENTRE[1] - HEIGHT / 2), density=0.16, args=pool)
    def shade(x, y, w, h, rounding=56):
        hole = rect(x, y, w, h, rounding)
        dusk = fill(rect(-100, -500, 1000, 2200), "#33245A", 0.44)
        return cut(hole, cut(hole.scale(1.1), dusk, soft=6))
