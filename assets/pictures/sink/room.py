"""The bathroom wall behind the child, whose head hides the middle of it."""

from kit import *

from ..bathroom.room import PAPER, fish, hanging_towel, porthole, whale_picture

PALE = [tint(colour, 0.5) for colour in (CORAL, SUN, SEA, PINK, SKY, PLUM)]


def wall(width, height, tiles_top):
    yield fill(rect(0, 0, width, height), PAPER), dots((0, 0, width, tiles_top), "#FBDDB8", 8, 96)
    yield tiles((0, tiles_top, width, height - tiles_top), "#CDEFEA", 104, 96, accent="#B5E5ED", seed=8)
    yield fill(rect(0, tiles_top - 30, width, 30), "#A6E0D8"), stroke(wave(0, width, tiles_top - 15, 9, width // 46), WHITE, 4.5, 0.7)


def bunting(width, top, sag):
    def string(x):
        return x, top + sag * (1 - (2 * x / width - 1) ** 2)

    for i, x in enumerate(range(8, width, 78)):
        left, right = string(x), string(x + 62)
        middle = between(left, right)
        yield fill(polygon([left, right, (middle[0], middle[1] + 62)], [2, 2, 9]), PALE[i % len(PALE)])
        yield fill(circle(middle[0], middle[1] + 20, 7), WHITE, 0.7)
    yield stroke(curve(*[string(width * i / 8) for i in range(9)]), "#E6C08F", 4)


def shelf(x, y):
    """With a pot plant and a toy boat."""
    for angle, reach in ((-135, 62), (-50, 62), (-112, 84), (-76, 88)):
        yield fill(leaf(x - 52, y - 36, *polar(x - 52, y - 40, reach, angle), 28), tint(LEAF, 0.35 + abs(angle + 90) / 250))
    yield fill(polygon([(x - 82, y - 46), (x - 22, y - 46), (x - 30, y), (x - 74, y)], 8), tint(CORAL, 0.5))
    yield fill(heart(x - 52, y - 23, 11), WHITE, 0.7)
    yield fill(polygon([(x + 46, y - 96), (x + 84, y - 34), (x + 46, y - 34)], 5), tint(SUN, 0.35))
    yield fill(polygon([(x + 40, y - 80), (x + 40, y - 34), (x + 10, y - 34)], 5), tint(PINK, 0.4))
    yield fill(polygon([(x - 2, y - 28), (x + 92, y - 28), (x + 74, y), (x + 16, y)], 8), tint(SKY, 0.35))
    yield [fill(rect(x + dx, y + 8, 14, 30, (0, 0, 7, 7)), "#E6C08F") for dx in (-72, 58)], fill(rect(x - 102, y, 204, 16, 8), "#EFCB9A")


def rising_bubbles(x, y):
    return [bubble(x + dx, y + dy, radius, tint(SKY, 0.45)) for dx, dy, radius in ((0, 0, 9), (16, -32, 13), (-4, -74, 18))]


@picture("sfondo_sinkpage.jpg", 1024, 1024, density=0.9)
def square_wall():
    yield wall(1024, 1024, 440), bunting(1024, -16, 44)
    yield porthole(836, 176, 84), rising_bubbles(190, 330), whale_picture(40, 260)
    yield hanging_towel(236, 486, tint(SUN, 0.45)), fish(790, 502, 76, tint(ORANGE, 0.5), tilt=8)
    yield fish(970, 590, 70, tint(PINK, 0.4))


@picture("sfondo_BathroomPage_16_9.jpg", 944, 1366, density=0.9)
def tall_wall():
    yield wall(944, 1366, 690), bunting(944, -6, 62)
    yield porthole(668, 240, 100), shelf(300, 322), rising_bubbles(486, 232)
    yield rising_bubbles(128, 520), rising_bubbles(826, 500)
    yield hanging_towel(140, 760, tint(SUN, 0.45)), fish(770, 836, 84, tint(ORANGE, 0.5), tilt=8)
    yield fish(228, 934, 64, tint(PINK, 0.4), mirror=True)
