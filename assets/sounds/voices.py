"""The children, the prankster, the mother and the grandmothers."""

from kit.sound import Sounds, chain
from kit.sound_voice import BOY, GIRL, GRANDMOTHER, MOTHER, PRANKSTER, laugh, say

SOUNDS = Sounds()

GIGGLES = (("hii", [5, 7, 6, 4, 3], 0.125), ("hea", [3, 6, 4, 2, 1, 0], 0.135), ("hie", [2, 4, 7, 8], 0.15))

# Mouths, length and tune: surprised and delighted rather than hurt.
SHRIEKS = (
    ("waaaa", 0.5, [0, 7, 6, 1]),
    ("iiii", 0.35, [4, 10, 11, 8]),
    ("uuii", 0.45, [-1, 1, 8, 9]),
    ("wooaa", 0.6, [0, 5, 7, 2, -1]),
    ("yaaii", 0.45, [2, 8, 5, 2]),
    ("ooii", 0.35, [1, 7, 3]),
    ("iiyuuu", 0.65, [6, 8, 4, 1, 2]),
    ("bleee", 0.5, [3, 5, 1, -3]),
    ("wiiii", 0.55, [0, 6, 10, 9]),
    ("aaiyaa", 0.6, [4, 7, 2, 6, 0]),
    ("huuu", 0.4, [1, 9, 8, 3]),
    ("yeeouu", 0.55, [2, 9, 7, 0]),
)


def sigh(child, number):
    if number == 1:
        return say(child, "aaoou", 0.85, [1, 2, 0, -3, -5], sob=0.012)
    if number == 2:
        return chain(say(child, "uo", 0.2, [2, 3, 2]), say(child, "oou", 0.55, [-1, -1, -3, -4], sob=0.015), gap=0.07)
    sniffs = [0.6 * say(child, "hum", 0.15, [pitch, pitch + 1, pitch - 1]) for pitch in (2, 1)]
    return chain(*sniffs, say(child, "muuum", 0.6, [1, 2, -2, -4], sob=0.03), gap=0.05)


@SOUNDS.family("risata_f_%d.mp3", 3)
def girl_giggles(number):
    return laugh(GIRL, *GIGGLES[number - 1])


@SOUNDS.family("risata_m_%d.mp3", 3)
def boy_giggles(number):
    return laugh(BOY, *GIGGLES[number - 1])


@SOUNDS.family("triste_f_%d.mp3", 3)
def girl_is_sad(number):
    return sigh(GIRL, number)


@SOUNDS.family("triste_m_%d.mp3", 3)
def boy_is_sad(number):
    return sigh(BOY, number)


@SOUNDS.effect("ouch.mp3")
def child_is_startled():
    return say(GIRL._replace(pitch=390), "aaaouu", 0.42, [1, 7, 6, 2, -2])


@SOUNDS.family("risata_colpito_%d.mp3", 2)
def prankster_teases(number):
    if number == 1:
        return laugh(PRANKSTER, "hee", [6, 6, 5, 4, 3, 2, 4], 0.14)
    taunt = [say(PRANKSTER, "nyeaa", seconds, [pitch - 1, pitch, pitch]) for pitch,
             seconds in ((7, 0.24), (4, 0.16), (9, 0.13), (7, 0.26))]
    return chain(*taunt, laugh(PRANKSTER, "hei", [5, 4, 3]), gap=0.02)


@SOUNDS.family("risata_scoperto_%d.mp3", 2)
def prankster_is_caught(number):
    if number == 1:
        return chain(say(PRANKSTER, "ao", 0.15, [7, 8]), say(PRANKSTER, "oou", 0.3, [4, 3, 2]),
                     laugh(PRANKSTER, "hii", [7, 6, 5]), gap=0.06)
    return chain(say(PRANKSTER, "wuuo", 0.3, [0, 4, 11]), laugh(PRANKSTER, "hoo", [8, 6, 4, 3]), gap=0.06)


@SOUNDS.family("war_scream_%d.wav", len(SHRIEKS))
def mud_fighter_is_hit(number):
    child = GIRL if number % 2 else BOY
    return say(child._replace(pitch=child.pitch * (0.9 + 0.04 * (number % 5))), *SHRIEKS[number - 1], sob=0.012)


@SOUNDS.effect("angryMom_blah.mp3")
def mother_scolds():
    """Two sing-song phrases, as long as her mouth is open."""
    def phrase(*syllables):
        return chain(*(say(MOTHER, mouths, seconds, tune) for mouths, seconds, tune in syllables), gap=0.008)

    return chain(phrase(("blaaa", 0.2, [2, 6, 5]), ("blaaa", 0.17, [3, 4, 2]), ("blaaaa", 0.3, [4, 8, 3])),
                 phrase(("blaa", 0.15, [3, 5]), ("blee", 0.15, [6, 7]), ("blaa", 0.15, [4, 3]), ("bluu", 0.16, [2, 2]),
                        ("blaaaaa", 0.42, [3, 6, 1, -3])), gap=0.13)


@SOUNDS.effect("nonna_urlo_1.mp3")
def grandmother_whoops():
    return chain(say(GRANDMOTHER, "wuuuo", 0.55, [-2, 6, 10, 8]), say(GRANDMOTHER, "ooi", 0.18, [5, 6]),
                 say(GRANDMOTHER, "yooi", 0.18, [3, 4]), say(GRANDMOTHER, "yoooi", 0.36, [2, 3, -2]), gap=0.025)
