"""Turns shapes into drawings. A drawing is SVG text, None, or any list or generator of drawings, back to front."""

import hashlib

from .colours import INK, SHADE, SHADE_AMOUNT, WHITE, darker, edge
from .shapes import Shape, arc, ellipse

OUTLINE = 4.5


def svg(*drawings):
    """Flattens drawings to text, which unlike a generator can be used twice."""
    if any(isinstance(part, Shape) for part in drawings):
        raise TypeError("a shape is not a drawing: give it to solid, fill or stroke")
    return "".join(part if isinstance(part, str) else svg(*part) for part in drawings if part)


def _define(tag, attributes, content):
    """An id made from the content, so that the same drawing always gives the same text."""
    name = "i" + hashlib.md5((tag + attributes + content).encode()).hexdigest()[:10]
    return name, f'<defs><{tag} id="{name}" {attributes}>{content}</{tag}></defs>'


def fill(shape, colour, opacity=1):
    """Flat, without outline."""
    return f'<path d="{shape.d}" fill="{colour}" fill-opacity="{opacity:.3g}"/>'


def stroke(shape, colour, width=OUTLINE, opacity=1, dash=None):
    """`dash` is (length, gap), for stitches."""
    dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ""
    return (f'<path d="{shape.d}" fill="none" stroke="{colour}" stroke-width="{width:.2f}"'
            f' stroke-opacity="{opacity:.3g}"{dashes}/>')


def group(*drawings, at=(0, 0), rotate=0, scale=1, mirror=False, about=(0, 0), opacity=1):
    """Mirrors, scales (a number or a pair) and rotates round `about`, then moves by `at`."""
    sx, sy = scale if isinstance(scale, (tuple, list)) else (scale, scale)
    transform = (f"translate({at[0] + about[0]:.2f} {at[1] + about[1]:.2f}) rotate({rotate:.2f}) "
                 f"scale({-sx if mirror else sx:.4f} {sy:.4f}) translate({-about[0]:.2f} {-about[1]:.2f})")
    return f'<g transform="{transform}" opacity="{opacity:.3g}">{svg(drawings)}</g>'


def clip(shape, *drawings):
    """Only what lies inside the shape."""
    name, definition = _define("clipPath", "", f'<path d="{shape.d}"/>')
    return f'{definition}<g clip-path="url(#{name})">{svg(drawings)}</g>'


def cut(holes, *drawings, soft=0):
    """Only what lies outside the shape `holes`, whose edge may be blurred."""
    everywhere = 'x="-5000" y="-5000" width="10000" height="10000"'
    hole = blur(soft, fill(holes, "#000")) if soft else fill(holes, "#000")
    name, definition = _define("mask", f'maskUnits="userSpaceOnUse" {everywhere}', f'<rect {everywhere} fill="#FFF"/>{hole}')
    return f'{definition}<g mask="url(#{name})">{svg(drawings)}</g>'


def _filtered(primitives, drawings, margin=15):
    """`margin` is how far the effect may reach, in percent of the drawing's size."""
    span = 100 + 2 * margin
    region = f'x="-{margin}%" y="-{margin}%" width="{span}%" height="{span}%" color-interpolation-filters="sRGB"'
    name, definition = _define("filter", region, primitives)
    return f'{definition}<g filter="url(#{name})">{svg(drawings)}</g>'


def blur(radius, *drawings):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', drawings, margin=100)


def wobbled(amount, wavelength, *drawings):
    """Pushed about smoothly, like a print on creased cloth or a thing under water."""
    return _filtered(f'<feTurbulence type="fractalNoise" baseFrequency="{1 / wavelength:.4f}"/><feDisplacementMap'
                     f' in="SourceGraphic" scale="{2 * amount}" xChannelSelector="R" yChannelSelector="G"/>', drawings)


def tinted(colour, amount, *drawings):
    """Washes a colour over whatever is drawn; amount 1 gives a silhouette."""
    return _filtered(f'<feFlood flood-color="{colour}" flood-opacity="{amount}"/>'
                     '<feComposite in2="SourceGraphic" operator="atop"/>', drawings)


def _graded(shape, tag, attributes, stops):
    stops = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
    name, definition = _define(tag, attributes, "".join(
        f'<stop offset="{i / (len(stops) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity:.3g}"/>'
        for i, (colour, opacity) in enumerate(stops)))
    return definition + fill(shape, f"url(#{name})")


def gradient(shape, *stops, across=False):
    """From top to bottom, or across from left to right. A stop is a colour or (colour, opacity)."""
    return _graded(shape, "linearGradient", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', stops)


def radial(shape, *stops):
    """From the middle outwards."""
    return _graded(shape, "radialGradient", "", stops)


def glow(cx, cy, radius, colour=WHITE, opacity=1, ry=None):
    return radial(ellipse(cx, cy, radius, ry or radius), *[(colour, opacity * part) for part in (1, 0.85, 0.5, 0.15, 0)])


def shadow(cx, cy, rx, ry=None, opacity=0.12):
    """What a standing thing casts on the ground."""
    return fill(ellipse(cx, cy, rx, ry or rx * 0.16), INK, opacity)


def shine(shape, width=7, opacity=0.6):
    """A glint along an open curve."""
    return stroke(shape, WHITE, width, opacity)


def solid(shape, colour, inside=None, *, outline=OUTLINE, ink=None, shade=None, glint=False):
    """A thing in the game's manner: fill, crescent of shade at the lower right, and an outline just outside the shape.

    `inside` is a drawing that is clipped to the shape and shaded with it. `outline` and `shade` are widths, 0 for none;
    the shade follows the shape's size by default. `glint` is True, or an open curve that places it.
    """
    shape = shape if isinstance(shape, Shape) else sum(shape, Shape())
    x, y, w, h = shape.box
    size = min(w, h)
    shade = min(12, 1.5 + size * 0.06) if shade is None else shade
    lit = shape.move(-0.8 * shade, -shade)
    inside = svg(inside)
    if inside and shade:
        name, definition = _define("g", "", inside)
        inside = f'<use href="#{name}"/>'
        face = [definition, inside, fill(shape, SHADE, SHADE_AMOUNT), clip(lit, fill(lit, colour), inside)]
    else:
        face = [fill(lit, colour), inside]
    if glint is True:
        glint = arc(x + w / 2, y + h / 2, w / 2 - size * 0.15, h / 2 - size * 0.15, 205, 245)
    return svg(outline and stroke(shape, ink or edge(colour), 2 * outline),
               fill(shape, darker(colour) if shade and not inside else colour),
               clip(shape, face, glint and shine(glint, max(2.5, min(9, size * 0.07)))))
