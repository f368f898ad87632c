"""The drum: its physics scene and the pictures that ride on it. Lengths are world units, as the scene has them."""

import math

from kit import *

SIZE = 7.6
POINTS_A_UNIT = 375 / SIZE
INSIDE = 3.56
WALL_PIECES = 24
PADDLE_ANGLES = (90, 210, 330)
# Distance from the axis and half width. A paddle is rooted deep in the wall, so that a bubble born inside one is
# pushed out sideways.
PADDLE = ((4.3, 0.62), (2.75, 0.26), (2.55, 0.1))
BUBBLES, GARMENTS = 0x0001, 0x0004
# The motor's 40 radians a second become 2.6, so the wash's six turns take 14.5 s.
GEARING = 15.4
# Strong enough that the clothes fall from the paddles instead of clinging to the wall.
GRAVITY = 50


def spot(radius, angle):
    return [round(value, 4) for value in polar(0, 0, radius, angle)]


def paddle(angle):
    cos, sin = polar(0, 0, 1, angle)
    outline = PADDLE + tuple((reach, -half) for reach, half in reversed(PADDLE))
    return [[round(x * cos - y * sin, 4), round(x * sin + y * cos, 4)] for x, y in outline]


def wall_piece(number):
    start, end = (360 * n / WALL_PIECES for n in (number, number + 1))
    corner = INSIDE / math.cos(math.pi / WALL_PIECES)
    return [spot(corner, start), spot(corner + 0.7, start), spot(corner + 0.7, end), spot(corner, end)]


def vector(x, y):
    """The editor writes the zero vector as a bare 0."""
    return {"x": x, "y": y} if (x, y) != (0, 0) else 0


def vertex_list(points):
    return {"x": [x for x, _ in points], "y": [y for _, y in points]}


def fixture(shape, kind, *, category=BUBBLES | GARMENTS, mask=BUBBLES | GARMENTS, **material):
    return {kind: shape, "filter-categoryBits": category, "filter-maskBits": mask, **material}


def closed_chain(points):
    """A loop as the editor exports it: the first point again at the end, the ghosts taken from the neighbours."""
    return {"vertices": vertex_list(points + points[:1]), "hasPrevVertex": True, "prevVertex": vector(*points[-1]),
            "hasNextVertex": True, "nextVertex": vector(*points[1])}


def revolute(name, body_a, body_b, anchor_a):
    return {"type": "revolute", "name": name, "bodyA": body_a, "bodyB": body_b, "anchorA": vector(*anchor_a),
            "anchorB": 0, "refAngle": 0, "enableLimit": False, "enableMotor": False, "collideConnected": False}


@datafile("lavatrice.json")
def scene():
    """The physics editor's JSON export, as the game's loader reads any scene drawn in it."""
    # Box2D sweeps fast bodies only against what stands still, so a fixed ring just behind the wall keeps them in.
    ring = [spot(INSIDE + 0.08, -angle) for angle in range(0, 360, 10)]
    guard = fixture(closed_chain(ring), "chain", friction=0)
    # Collides with nothing: it gives the drum its weight, and a finger something to turn it by.
    back = fixture({"center": 0, "radius": INSIDE}, "circle", density=2, sensor=True, mask=0)
    solids = [wall_piece(number) for number in range(WALL_PIECES)] + [paddle(angle) for angle in PADDLE_ANGLES]
    walls = [fixture({"vertices": vertex_list(points)}, "polygon", friction=0.6) for points in solids]
    pulley = (3.4, -4.2)
    moving = dict(type=2, allowSleep=False, awake=True, gravityScale=1)
    return {
        "gravity": vector(0, -GRAVITY),
        "allowSleep": True, "autoClearForces": True, "warmStarting": True, "continuousPhysics": True,
        "subStepping": False, "stepsPerSecond": 60, "velocityIterations": 8, "positionIterations": 3,
        "body": [
            {"name": "cabinet", "type": 0, "position": 0, "fixture": [guard]},
            {"name": "cestello", **moving, "position": 0, "angularDamping": 1, "fixture": [back] + walls},
            {"name": "puleggia", **moving, "position": vector(*pulley),
             "fixture": [fixture({"center": 0, "radius": 0.3}, "circle", density=60, mask=0)]},
        ],
        "joint": [
            revolute("axle", 0, 1, (0, 0)),
            revolute("puleggia", 0, 2, pulley),
            # The first joint turns -ratio times as far as the second.
            {"type": "gear", "name": "belt", "bodyA": 2, "bodyB": 1, "joint1": 1, "joint2": 0, "ratio": -GEARING},
        ],
        "image": [{"name": "cestello", "file": "cestello_washpage.png", "body": 1, "center": 0, "angle": 0,
                   "scale": SIZE, "aspectScale": 1, "opacity": 1, "flip": False, "renderOrder": 0,
                   "colorTint": [255, 255, 255, 255]}],
    }


@picture("cestello_washpage.png", 375, 375, origin="centre", density=1.25)
def drum():
    """It turns, so it is lit from the front."""
    steel, hole = "#C3D7EC", "#8AA3C8"
    yield fill(circle(0, 0, 187), "#9DB4D6"), fill(circle(0, 0, 150), "#B0C6E2")
    yield radial(circle(0, 0, 122), "#EDF5FC", "#DCE9F7", steel), stroke(circle(0, 0, 122), hole, 3, 0.6)
    for radius, count, size in (163, 36, 4.6), (137, 30, 4.2), (102, 21, 4), (78, 15, 3.8):
        yield fill(union(circle(*polar(0, 0, radius, 360 * (n + 0.5) / count - 90), size) for n in range(count)), hole)
    yield stroke(flower(0, 0, 54, 6), hole, 6, 0.6), fill(flower(0, 0, 54, 6), "#F6FAFF")
    yield solid(circle(0, 0, 17), tint(SUN, 0.25), outline=3, shade=0)
    for angle in PADDLE_ANGLES:
        shape = polygon([(x * POINTS_A_UNIT, -y * POINTS_A_UNIT) for x, y in paddle(angle)], 7)
        ridge = line(polar(0, 0, 138, -angle), polar(0, 0, 180, -angle))
        yield clip(circle(0, 0, 187), solid(shape, tint(SEA, 0.35), shine(ridge, 6), outline=3.5, shade=0))


@picture("bubble_washer.png", 32, 32, origin="centre", density=2)
def suds():
    """The game tints it with the detergent."""
    yield radial(circle(0, 0, 15), ("#F4F5FA", 0.45), ("#F4F5FA", 0.55), ("#F4F5FA", 0.7), (WHITE, 1))
    yield stroke(circle(0, 0, 14.7), "#B4B4C8", 1.9), shine(arc(0, 0, 8.5, 8.5, 190, 260), 4.2, 1)
