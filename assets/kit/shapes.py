"""Shapes: geometry without colour. Units are points, y runs down, angles are degrees clockwise from the right."""

import math
import random
import re

_KAPPA = 0.5523


class Shape:
    """Contours of cubic curves, each a start point followed by three points a curve.

    `a + b` is the union, with one outline round both. `a - b` makes a hole; b has to lie inside a.
    """

    def __init__(self, contours=(), closed=True):
        self.contours = list(contours)
        self.closed = closed

    def __add__(self, other):
        return Shape(self.contours + other.contours, self.closed and other.closed)

    def __sub__(self, other):
        return Shape(self.contours + [contour[::-1] for contour in other.contours])

    def warp(self, function):
        """Sends every point through function(x, y)."""
        return Shape([[function(x, y) for x, y in contour] for contour in self.contours], self.closed)

    def move(self, dx, dy):
        return self.warp(lambda x, y: (x + dx, y + dy))

    def scale(self, sx, sy=None, about=None):
        sy = sx if sy is None else sy
        cx, cy = about or self.centre
        scaled = self.warp(lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy))
        return Shape([contour[::-1] for contour in scaled.contours], self.closed) if sx * sy < 0 else scaled

    def rotate(self, angle, about=None):
        cx, cy = about or self.centre
        cos, sin = polar(0, 0, 1, angle)
        return self.warp(lambda x, y: (cx + (x - cx) * cos - (y - cy) * sin, cy + (x - cx) * sin + (y - cy) * cos))

    def mirror(self, x=0):
        return self.scale(-1, 1, (x, 0))

    def both(self, x=0):
        """This shape and its mirror image."""
        return self + self.mirror(x)

    def points(self, steps=8):
        """Points along the contours, `steps` to a curve."""
        return [point for contour in self.contours for point in _sample(contour, steps)]

    @property
    def box(self):
        """x, y, width, height."""
        xs, ys = zip(*self.points(4))
        return min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)

    @property
    def centre(self):
        x, y, w, h = self.box
        return x + w / 2, y + h / 2

    @property
    def d(self):
        """SVG path data."""
        text = []
        for contour in self.contours:
            start, *rest = [f"{x:.2f} {y:.2f}" for x, y in contour]
            text.append(f"M{start}C{' '.join(rest)}{'Z' if self.closed else ''}")
        return "".join(text)


def _sample(contour, steps):
    yield contour[0]
    for i in range(0, len(contour) - 1, 3):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = contour[i:i + 4]
        for step in range(1, steps + 1):
            t = step / steps
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            yield a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3


def _closed(*contours):
    """All filled contours run clockwise, so that overlapping ones add up."""
    def clockwise(contour):
        area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(contour, contour[1:] + contour[:1]))
        return contour if area >= 0 else contour[::-1]
    return Shape([clockwise(contour) for contour in contours])


def _straight(start, end):
    return [between(start, end, 1 / 3), between(start, end, 2 / 3), end]


def _quadratic(start, control, end):
    return [between(start, control, 2 / 3), between(end, control, 2 / 3), end]


def between(a, b, t=0.5):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def polar(cx, cy, radius, angle):
    return cx + radius * math.cos(math.radians(angle)), cy + radius * math.sin(math.radians(angle))


def union(*shapes):
    """Takes shapes, or lists of them."""
    flat = [shape if isinstance(shape, Shape) else union(*shape) for shape in shapes]
    return Shape([contour for shape in flat for contour in shape.contours], all(shape.closed for shape in flat))


def arc(cx, cy, rx, ry, start, end):
    """An open piece of an ellipse."""
    count = max(1, math.ceil(abs(end - start) / 90))
    step = (end - start) / count
    reach = 4 / 3 * math.tan(math.radians(step) / 4)
    contour = [polar(0, 0, 1, start)]
    for i in range(count):
        (x0, y0), (x1, y1) = contour[-1], polar(0, 0, 1, start + step * (i + 1))
        contour += [(x0 - y0 * reach, y0 + x0 * reach), (x1 + y1 * reach, y1 - x1 * reach), (x1, y1)]
    return Shape([[(cx + x * rx, cy + y * ry) for x, y in contour]], closed=False)


def ellipse(cx, cy, rx, ry):
    return Shape(arc(cx, cy, rx, ry, 0, 360).contours)


def circle(cx, cy, radius):
    return ellipse(cx, cy, radius, radius)


def polygon(points, radius=0):
    """Corners are rounded over `radius`: one number, or one a corner."""
    radii = radius if isinstance(radius, (list, tuple)) else [radius] * len(points)
    contour = []
    for i, corner in enumerate(points):
        ends = []
        for j in (i - 1, (i + 1) % len(points)):
            room = max(math.dist(corner, points[j]), radii[i] + radii[j], 1e-9)
            ends.append(between(corner, points[j], radii[i] / room))
        contour += _straight(contour[-1], ends[0]) if contour else [ends[0]]
        contour += [between(ends[0], corner, _KAPPA), between(ends[1], corner, _KAPPA), ends[1]]
    return _closed(contour + _straight(contour[-1], contour[0]))


def rect(x, y, w, h, radius=0):
    """`radius` is one number, or four from the top left clockwise."""
    return polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], radius)


def line(*points):
    """Open and straight, for `stroke`."""
    contour = [points[0]]
    for point in points[1:]:
        contour += _straight(contour[-1], point)
    return Shape([contour], closed=False)


def _spline(points, closed):
    count = len(points)

    def is_corner(i):
        return len(points[i % count]) > 2 or (not closed and i in (0, count - 1))

    def handle(i, towards):
        here = points[i % count]
        if is_corner(i):
            return between(here, points[towards % count] if is_corner(towards) else handle(towards, i), 0.4)
        before, after = points[(i - 1) % count], points[(i + 1) % count]
        span = math.dist(before[:2], here) + math.dist(here, after[:2]) or 1
        reach = (towards - i) * 0.42 * math.dist(here, points[towards % count][:2]) / span
        return here[0] + (after[0] - before[0]) * reach, here[1] + (after[1] - before[1]) * reach

    contour = [points[0][:2]]
    for i in range(count if closed else count - 1):
        contour += [handle(i, i + 1), handle(i + 1, i), points[(i + 1) % count][:2]]
    return contour


def curve(*points):
    """Open and smooth through the points. A point with a third item, (x, y, 0), is a sharp corner."""
    return Shape([_spline(points, False)], closed=False)


def blob(*points):
    """Closed and smooth through the points, with corners as in `curve`."""
    return _closed(_spline(points, True))


def symmetric(*points, x=0):
    """A blob from one half, which starts and ends on the upright axis at x."""
    return blob(*points, *[(2 * x - px, *rest) for px, *rest in points[-2:0:-1]])


def limb(points, width, end_width=None):
    """A sausage with round ends along a smooth curve: arms, handles, pipes, stems. It may taper."""
    spine = curve(*points).points(1 if len(points) == 2 else 6)
    growth = 0 if end_width is None else end_width - width
    left, right, radii = [], [], []
    for i, (x, y) in enumerate(spine):
        (x0, y0), (x1, y1) = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        heading = math.degrees(math.atan2(y1 - y0, x1 - x0))
        radii.append((width + growth * i / (len(spine) - 1)) / 2)
        left.append(polar(x, y, radii[-1], heading - 90))
        right.append(polar(x, y, radii[-1], heading + 90))
    sides = _spline(left, False) + _straight(left[-1], right[-1])[:2] + _spline(right[::-1], False)
    return _closed(sides) + circle(*spine[0], radii[0]) + circle(*spine[-1], radii[-1])


def capsule(x0, y0, x1, y1, width):
    return limb([(x0, y0), (x1, y1)], width)


def star(cx, cy, radius, points=5, inner=0.52, rounding=0.14):
    corners = [polar(cx, cy, radius * (inner if i % 2 else 1), i * 180 / points - 90) for i in range(2 * points)]
    return polygon(corners, radius * rounding)


def sparkle(cx, cy, radius):
    tips = [polar(cx, cy, radius, angle) for angle in range(0, 450, 90)]
    contour = [tips[0]]
    for tip in tips[1:]:
        contour += [between(contour[-1], (cx, cy), 0.6), between(tip, (cx, cy), 0.6), tip]
    return _closed(contour)


def _placed(d, cx, cy, radius):
    return path(d).scale(radius / 100, about=(0, 0)).move(cx, cy)


def heart(cx, cy, radius):
    return _placed("M0 -48C22 -105 100 -92 100 -28C100 22 40 66 10 86Q0 92 -10 86"
                   "C-40 66 -100 22 -100 -28C-100 -92 -22 -105 0 -48Z", cx, cy, radius)


def drop(cx, cy, radius):
    """Centred on its round part; the tip is 1.9 radii above."""
    return _placed("M-8 -184Q0 -195 8 -184C40 -130 100 -70 100 0A100 100 0 0 1 -100 0C-100 -70 -40 -130 -8 -184Z",
                   cx, cy, radius)


def leaf(x0, y0, x1, y1, width):
    """Pointed at both ends."""
    length = math.dist((x0, y0), (x1, y1))
    bulge = width * 2 / 3
    flat = _closed([(0, 0), (length * 0.2, -bulge), (length * 0.7, -bulge), (length, 0),
                    (length * 0.7, bulge), (length * 0.2, bulge), (0, 0)])
    return flat.rotate(math.degrees(math.atan2(y1 - y0, x1 - x0)), (0, 0)).move(x0, y0)


def flower(cx, cy, radius, petals=5):
    petal = radius * min(0.42, 1.85 / petals)
    ring = [circle(*polar(cx, cy, radius - petal, i * 360 / petals - 90), petal) for i in range(petals)]
    return union(ring, circle(cx, cy, radius - petal))


def scallop(points, bulge=0.55):
    """Closed, with a round bump between each pair of the points, which run clockwise."""
    contour = [points[0]]
    for x1, y1 in [*points[1:], points[0]]:
        x0, y0 = contour[-1]
        nx, ny = (y1 - y0) * bulge, (x0 - x1) * bulge
        contour += [(x0 + nx + (x1 - x0) * 0.05, y0 + ny + (y1 - y0) * 0.05),
                    (x1 + nx - (x1 - x0) * 0.05, y1 + ny - (y1 - y0) * 0.05), (x1, y1)]
    return _closed(contour)


def cloud(cx, cy, rx, ry, bumps=9, seed=0, bulge=0.55):
    """Clouds, foam, bushes, curls. The bumps stand out beyond rx and ry; seed 0 makes them even."""
    chance = random.Random(seed)
    rim = ellipse(cx, cy, rx, ry).points(40)
    along = [0]
    for a, b in zip(rim, rim[1:]):
        along.append(along[-1] + math.dist(a, b))
    marks = [(i + 0.5 + (chance.uniform(-0.22, 0.22) if seed else 0)) * along[-1] / bumps for i in range(bumps)]
    return scallop([next(point for point, far in zip(rim, along) if far >= mark) for mark in marks], bulge)


def splat(cx, cy, radius, seed=1, arms=7, droplets=3):
    """A splotch that stays within 1.35 radii, droplets included."""
    chance = random.Random(seed)
    step, rim, valleys = 360 / arms, [], []
    for i in range(arms):
        angle, reach = (i + chance.uniform(-0.12, 0.12)) * step + seed * 37, radius * chance.uniform(0.78, 1.05)
        valleys.append(angle + step / 2)
        rim += [polar(cx, cy, reach * 0.88, angle - step * 0.27), polar(cx, cy, reach, angle),
                polar(cx, cy, reach * 0.88, angle + step * 0.27), polar(cx, cy, radius * 0.62, valleys[-1])]
    return union(blob(*rim), [circle(*polar(cx, cy, radius * chance.uniform(1.05, 1.2), angle),
                                     radius * chance.uniform(0.07, 0.13)) for angle in chance.sample(valleys, droplets)])


def wave(x0, x1, y, height, waves, bottom=None):
    """A wavy line; with `bottom`, the area between it and that height."""
    count = round(2 * waves)
    crest = [(x0 + (x1 - x0) * i / count, y + height * (0.5 if i % 2 else -0.5)) for i in range(count + 1)]
    return curve(*crest) if bottom is None else blob(
        (*crest[0], 0), *crest[1:-1], (*crest[-1], 0), (x1, bottom, 0), (x0, bottom, 0))


def _svg_arc(start, rx, ry, large, sweep, end):
    dx, dy = (end[0] - start[0]) / rx / 2, (end[1] - start[1]) / ry / 2
    half = math.hypot(dx, dy)
    if half > 1:
        rx, ry, dx, dy, half = rx * half, ry * half, dx / half, dy / half, 1
    side = math.sqrt(1 - half * half) / half * (1 if large != sweep else -1)
    ux, uy = dx - dy * side, dy + dx * side
    first, last = math.degrees(math.atan2(-uy, -ux)), math.degrees(math.atan2(2 * dy - uy, 2 * dx - ux))
    turn = (last - first) % 360 if sweep else -((first - last) % 360)
    return arc(start[0] + ux * rx, start[1] + uy * ry, rx, ry, first, first + turn).contours[0][1:]


def path(d):
    """SVG path data: M, L, H, V, C, S, Q, A (unrotated) and Z, absolute or relative. It is closed if it has a Z."""
    arity = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, A=7)
    contours, here = [], (0, 0)
    for letter, text in re.findall(r"([A-Za-z])((?:e-|[^A-Za-z])*)", d):
        command = letter.upper()
        if command == "Z":
            here = contours[-1][0]
            continue
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)(?:e-\d+)?", text)]
        for i in range(0, len(numbers), arity[command]):
            values = numbers[i:i + arity[command]]
            ox, oy = here if letter.islower() else (0, 0)
            pairs = values[-2:] if command == "A" else values
            points = [(ox + x, oy + y) for x, y in zip(pairs[::2], pairs[1::2])]
            if command == "M" and i == 0:
                contours.append(points)
            elif command in "MLHV":
                end = {"H": (ox + values[0], here[1]), "V": (here[0], oy + values[0])}.get(command) or points[0]
                contours[-1] += _straight(here, end)
            elif command == "Q":
                contours[-1] += _quadratic(here, *points)
            elif command == "A":
                contours[-1] += _svg_arc(here, values[0], values[1], values[3], values[4], points[0])
            else:
                contours[-1] += points if command == "C" else [between(contours[-1][-2:][0], here, 2), *points]
            here = contours[-1][-1]
    return _closed(*contours) if "Z" in d.upper() else Shape(contours, closed=False)
