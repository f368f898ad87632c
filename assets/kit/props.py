"""Small things that many rooms draw."""

from .colours import BRIGHTS, CORAL, CREAM, INK, SKY, SUN, WHITE, darker, edge
from .fonts import LETTERING_FAMILY, lettering_width
from .paint import fill, group, shine, solid, stroke, svg
from .shapes import Shape, arc, circle, flower


def button(cx, cy, radius, colour=CORAL, glyph=None):
    """The round button. Its glyph, a shape (filled in cream) or a drawing, is made round (0, 0) for a radius of 50."""
    if isinstance(glyph, Shape):
        glyph = [fill(glyph.move(1.5, 2.5), edge(colour), 0.35), fill(glyph, CREAM)]
    return svg(solid(circle(cx, cy, radius), colour, glint=arc(cx, cy, radius * 0.8, radius * 0.8, 200, 245)),
               group(glyph, at=(cx, cy), scale=radius / 50))


def bubble(cx, cy, radius, colour=SKY):
    ball = circle(cx, cy, radius)
    return svg(fill(ball, WHITE, 0.4), stroke(ball, colour, min(4, 1.5 + radius * 0.05)),
               shine(arc(cx, cy, radius * 0.68, radius * 0.68, 200, 255), radius * 0.16, 0.95),
               stroke(arc(cx, cy, radius * 0.76, radius * 0.76, 10, 75), colour, radius * 0.1, 0.35))


def daisy(cx, cy, radius, petals=CREAM, middle=SUN):
    return svg(fill(flower(cx, cy, radius), petals), fill(circle(cx, cy, radius * 0.3), middle))


def lettering(text, cx, baseline, size, colours=BRIGHTS, bounce=1, halo=WHITE):
    """Plump dancing letters, only for the game's and the maker's names. `size` is the font size."""
    colours = [colours] if isinstance(colours, str) else colours
    widths = [lettering_width(letter) * size + size * 0.075 for letter in text]

    def letter(i, colour, fat, dx=0, dy=0):
        swing = bounce * (1 if i % 2 else -1)
        return group(f'<text font-family="{LETTERING_FAMILY}" font-weight="bold" font-size="{size}" text-anchor="middle"'
                     f' fill="{colour}" stroke="{colour}" stroke-width="{size * fat:.2f}">{text[i]}</text>', rotate=3.5 * swing,
                     at=(cx - sum(widths) / 2 + sum(widths[:i]) + widths[i] / 2 + dx * size,
                         baseline + (0.025 * swing + dy) * size))

    order = [(i, colours[i % len(colours)]) for i in range(len(text))]
    return svg(halo and [group([letter(i, INK, 0.3, 0.01, 0.05) for i, _ in order], opacity=0.13),
                         [letter(i, halo, 0.3) for i, _ in order]],
               [[letter(i, edge(colour), 0.15), letter(i, darker(colour), 0.085), letter(i, colour, 0.055, -0.01, -0.012)]
                for i, colour in order])
