"""The older info panel. Its list shows between 20 and 90 percent of the board's height."""

from kit import *

from ..house.top_bar import GEAR
from ..maker_logo import MAKER, paint_blob
from .controls import BERRY, BLUE, TEAL, envelope, wide_button

BOARD = rect(6, 6, 688, 788, 56)
WINDOW = rect(34, 160, 632, 560, 12)


@picture("info_background.png", 700, 800, density=0.5)
def board():
    return fill(rect(20, 100, 660, 660), tint(SKY, 0.6))


@picture("info_barre.png", 700, 800, density=1.4)
def frame():
    water = [fill(wave(-30, 730, y, 14, 6, 820), tint(SKY, paleness)) for y, paleness in ((742, 0.55), (768, 0.25))]
    yield cut(WINDOW, solid(BOARD, CREAM, [dots((0, 0, 700, 160), tint(SUN, 0.65), 6, 56), water], ink=edge(SKY), shade=7))
    yield stroke(WINDOW, edge(SKY), 4)
    yield group(paint_blob(True), at=(104, 86), scale=0.32, rotate=-6)
    yield lettering(MAKER, 372, 112, 76)
    yield [bubble(x, y, radius) for x, y, radius in ((96, 758, 15), (128, 742, 8), (560, 746, 9), (596, 760, 16))]


@picture("info_cella.png", 96, 96)
def card():
    return solid(rect(3, 3, 90, 90, 24), WHITE, outline=2.5, ink=tint(SKY, 0.1), shade=0)


for name, colour in dict(big=TEAL, instagram=BERRY, facebook=BLUE).items():
    for suffix in "", "_down":
        picture(f"info_button{name}{suffix}.png", 360, 72, args=(360, 72, colour, None, bool(suffix)))(wide_button)


@picture("icon_gear.png", 80, 80, origin="centre")
def gear():
    return solid(GEAR, PLUM, outline=4), solid(circle(0, 0, 9), CREAM, outline=3, ink=edge(PLUM), shade=0)


picture("icon_news.png", 80, 80, origin="centre", args=(tint(SKY, 0.4), 4))(envelope)


@picture("icon_send.png", 80, 80, origin="centre")
def smiling_star():
    yield solid(star(0, 3, 38, inner=0.58), SUN, outline=3.5)
    yield fill(ellipse(8, 0, 2.6, 3.6).both(), INK), fill(ellipse(14, 8, 4, 2.6).both(), CORAL, 0.55)
    yield stroke(arc(0, 6, 6, 5.5, 25, 155), INK, 2.4)
