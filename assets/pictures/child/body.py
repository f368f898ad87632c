"""The body in its swimsuit, and the poses that it and its clothes can take."""

from dataclasses import dataclass

from kit import *

BOY, GIRL = "M", "F"
SHOULDER = (60, 359)
HIP = (41, 520)


@dataclass(frozen=True)
class Pose:
    """How far each limb swings outwards from hanging straight down, in degrees: the picture's left one, then its right.

    Whatever belongs to a limb is drawn once, for the right one, hanging from (0, 0).
    """
    arms: tuple = (34, 34)
    legs: tuple = (0, 0)

    def on_arms(self, part):
        return _on_limbs(part, SHOULDER, self.arms)

    def on_legs(self, part):
        return _on_limbs(part, HIP, self.legs)


def _on_limbs(part, joint, angles):
    if isinstance(part, Shape):
        left, right = [part.rotate(-angle, (0, 0)).move(*joint) for angle in angles]
        return left.mirror() + right
    left, right = [group(part, rotate=-angle, at=joint) for angle in angles]
    return [group(left, mirror=True), right]


STANDING = Pose()


def hand():
    """An open hand that hangs from its wrist at (0, 0), the thumb on the right."""
    fingers = [capsule(x * 0.6, 24, x, y, 15) for x, y in ((-19, 40), (-6.5, 47), (7, 46))]
    return union(ellipse(0, 19, 23, 22), fingers, capsule(10, 14, 27, 28, 16))


def foot():
    return blob((-24, 128), (0, 120), (24, 130), (42, 139), (54, 152), (44, 164), (6, 165), (-20, 163), (-27, 148))


def sleeve(length, width=58, end_width=None):
    end = (end_width or width) / 2
    return circle(0, 0, width / 2) + polygon([(-width / 2, 0), (width / 2, 0), (end, length), (-end, length)], [0, 0, 8, 8])


def trouser_leg(length, end_width=76):
    return circle(0, 0, 43) + polygon([(-40, 0), (43, 0), (end_width - 35, length), (-35, length)], [0, 0, 9, 9])


def _limbs(tone, pose):
    crease = mix(tone, edge(tone), 0.7)
    toes = [stroke(curve((x, 153), (x + 3, 158), (x + 3, 165)), crease, 2.5) for x in (17, 28, 39)]
    knee = fill(ellipse(0, 84, 14, 10), CORAL, 0.16)
    yield solid(pose.on_legs(limb([(0, 0), (1, 70), (0, 136)], 66, 49) + foot()), tone, pose.on_legs([toes, knee]), shade=8)
    fingers = [stroke(line((x * 0.85, 163), (x, 176)), crease, 2.5) for x in (-14, 0)]
    arm = limb([(0, 0), (3, 62), (0, 122)], 52, 39) + hand().move(0, 124)
    yield solid(pose.on_arms(arm) + rect(-30, 290, 60, 70), tone,
                [pose.on_arms(fingers), fill(ellipse(0, 312, 40, 22), darker(tone))], shade=7)


def _swimsuit(sex, pose):
    trunk = symmetric((0, 348), (24, 342), (38, 323, 0), (62, 329, 0), (64, 366), (74, 398, 0), (80, 455), (80, 520, 0), (0, 545, 0))
    suit = trunk + pose.on_legs(circle(0, 0, 39) + rect(-36, 0, 75, 48, 8))
    colour = SEA if sex == BOY else CORAL
    if sex == BOY:
        pattern = [stroke(curve((-90, y), (0, y + 9), (90, y)), CREAM, 15) for y in range(376, 530, 36)]
    else:
        pattern = [dots((-92, 352, 190, 190), CREAM, 7, 40)]
    trim = [stroke(curve((-38, 323), (-24, 342), (0, 348), (24, 342), (38, 323)), SUN, 16),
            pose.on_legs(fill(rect(-40, 39, 84, 14), SUN))]
    yield solid(suit, colour, [pattern, trim], shade=10)
    if sex == GIRL:
        frill = scallop([(-79, 482), (79, 482), (84, 502), (51, 508), (17, 510), (-17, 510), (-51, 508), (-84, 502)], 0.3)
        yield clip(rect(-84, 484, 168, 60), fill(frill.move(0, 3), edge(colour), 0.5), fill(frill, SUN))


def body(sex, skin, pose=STANDING):
    return [*_limbs(SKINS[skin], pose), *_swimsuit(sex, pose)]
