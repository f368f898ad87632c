"""The bar that slides in above the house."""

from kit import *

from .furniture import SHEET

GEAR = union(rect(-7.5, -32, 15, 64, 5).rotate(angle, (0, 0)) for angle in (0, 45, 90, 135)) + circle(0, 0, 24)


@picture("titolo_base_home.png", 768, 78, density=1.25, sheet=SHEET)
def awning():
    flaps = [rect(i * 48, -20, 48, 84, (0, 0, 24, 24)) for i in range(16)]
    yield fill(union(flaps).move(0, 9), INK, 0.1)
    yield solid(union(flaps), CREAM, [fill(union(flaps[::2]), tint(SEA, 0.35)), fill(rect(0, 0, 768, 14), WHITE, 0.3)], outline=3, shade=5, ink=edge(SEA))


@picture("btn_logo_home.png", 256, 114, density=1.5, sheet=SHEET)
def logo():
    yield solid(cloud(128, 52, 112, 33, 15, 4, 0.45), WHITE, ink=edge(SKY), outline=3.5)
    yield lettering("Splotchly", 128, 64, 38, halo=None)


@picture("btn_cfg_home.png", 116, 104, sheet=SHEET)
def settings():
    yield button(58, 53, 44, PLUM, GEAR)
    yield fill(circle(58, 53, 9), darker(PLUM))


@picture("btn_adv.png", 138, 130)
def other_games():
    """A frame with a rosette. The page lays a square picture over (41, 4) to (121, 83)."""
    yield solid(rect(31, -12, 100, 106, 16), SUN)
    yield fill(rect(41, 4, 80, 79), CREAM)
    yield [solid(polygon([(x - 7, 98), (x + 7, 98), (x + 7 + lean, 124), (x + lean, 118), (x - 7 + lean, 124)], 2), CORAL, outline=3)
           for x, lean in ((74, -6), (88, 6))]
    yield solid(star(81, 101, 17), ORANGE, outline=3)


@picture("advplaceholder.png", 128, 128)
def present():
    """Stands in for the picture of one of the maker's other games, which has this size."""
    yield fill(rect(0, 0, 128, 128, 12), tint(SKY, 0.55))
    yield [fill(sparkle(x, y, size), WHITE) for x, y, size in ((18, 24, 11), (110, 28, 9), (113, 100, 7))]
    yield solid(blob((64, 46, 0), (78, 20), (96, 28), (88, 44)).both(64), SUN, outline=4)
    yield solid(rect(31, 60, 66, 52, 8), CORAL, fill(rect(56, 60, 16, 52), SUN), outline=4)
    yield solid(rect(24, 46, 80, 20, 7), CORAL, fill(rect(56, 46, 16, 20), SUN), outline=4)
