"""The park and the mud fight."""

from kit.sound import BED, SOFT, Sounds, mix, noise, pulsed, shaped, struck, tone, uniform, vibrato, wrapped
from kit.sound_things import (bubbles, crackle, glug, knock, pop, slide_whistle, splash, spring, squeak, squelch, thud,
                              whoosh)

SOUNDS = Sounds()


@SOUNDS.family("woosh%d.mp3", 3, SOFT)
def thing_flies(number):
    pitch = 350 + 110 * number
    return pulsed(whoosh(0.52 - 0.05 * number, [pitch, pitch * 3, pitch * 1.8, pitch], 0.35), 12 + 3 * number, 0.3)


def splat(seconds, pitch):
    """Something wet lands; the lower its pitch, the heavier."""
    return mix(0.8 * thud(pitch / 5, 0.13), 0.5 * struck(noise(0.07, 600, 3800)),
               (0.01, squelch(seconds, [pitch * 2.2, pitch, pitch * 0.6])))


@SOUNDS.effect("squish_1.mp3")
def splat_on_screen():
    return mix(splat(0.45, 800), (0.2, 0.4 * squelch(0.55, [1300, 450])), (0.1, 0.3 * bubbles(0.4, 9, 300, 1000)))


@SOUNDS.effect("squish_2.mp3")
def tomato():
    return mix(splat(0.3, 1200), 0.7 * pop(300, 700, 0.07), (0.1, 0.35 * bubbles(0.25, 9, 900, 2200)))


@SOUNDS.effect("squish_3.mp3")
def paint():
    return mix(splat(0.3, 1000), 0.7 * splash(0.45, 300))


@SOUNDS.effect("squish_4.mp3")
def jelly():
    return mix(splat(0.25, 1100), (0.04, 0.5 * spring(0.35, 300)))


@SOUNDS.effect("squish_5.mp3")
def egg():
    return mix(0.7 * knock(1500, 0.04), crackle(0.07, 16, 1800, 4800), (0.06, splat(0.3, 1050)),
               (0.25, 0.4 * glug(430)))


@SOUNDS.effect("squish_6.mp3")
def mud():
    return mix(splat(0.4, 620), (0.15, 0.6 * glug(210)), (0.3, 0.4 * glug(270)))


@SOUNDS.effect("squish_7.mp3")
def milkshake():
    return mix(splat(0.28, 1300), (0.05, 0.55 * shaped(bubbles(0.45, 35, 450, 1700), [1, 0.2])))


@SOUNDS.effect("squish_8.mp3")
def ice_cream_or_earth():
    return mix(splat(0.22, 780), 0.7 * pop(480, 230, 0.14))


@SOUNDS.effect("squish_9.mp3")
def cake():
    return mix(splat(0.36, 900), 0.6 * struck(noise(0.4, 300, 1500), 0.01), (0.2, 0.3 * splat(0.14, 1400)))


def scribble(*strokes):
    return mix(0.6 * knock(600, 0.05),
               *((0.02 + 0.11 * index, mix(0.6 * squeak(0.11, pitch, 0.035), 0.25 * whoosh(0.11, 2800)))
                                       for index, pitch in enumerate(strokes)))


@SOUNDS.effect("squish_10.mp3", SOFT)
def felt_pen_zigzag():
    return scribble([900, 1300], [1250, 850], [950, 1450])


@SOUNDS.effect("squish_11.mp3", SOFT)
def felt_pen_curl():
    return scribble([1400, 1000], [900, 1200, 950], [1000, 1350, 1050], [1300, 800])


@SOUNDS.effect("stomp_fischio.mp3")
def prankster_is_hit():
    """A falling whistle for as long as the throw flies, then the bump."""
    return mix(0.35 * slide_whistle(0.6, [1600, 1300, 650]), (0.6, 1.2 * splat(0.25, 850)),
               (0.63, 0.7 * spring(0.5, 220)))


@SOUNDS.effect("altalena.mp3", SOFT)
def swing_creaks():
    """Forth in the first second and back in the next."""
    def creak(pitch):
        return mix(pulsed(squeak(0.55, pitch, 0.008), [28, 45, 30], 0.55), 0.35 * whoosh(0.8, [350, 700, 400]))

    return mix((0.12, creak([620, 800, 860])), (1.12, 0.85 * creak([740, 660, 540])))


@SOUNDS.loop("sirena.mp3")
def toy_siren():
    """Two round notes that glide into each other, 704 whole cycles in all."""
    return tone(1.28, vibrato(1.28, {0: 550, 0.04: 629, 0.46: 629, 0.54: 471, 0.96: 471, 1: 550}, 6.25, 0.004),
                (1, 0.15, 0.18, 0, 0.04))


def footsteps(pace, count, pitch):
    def step(foot):
        return mix(thud(pitch * (1.2 if foot else 1), 0.11), 0.4 * knock(pitch * (3 if foot else 2.5), 0.06),
                   0.25 * struck(noise(0.13, 1200, 4000), 0.012))

    return wrapped(mix(*((pace * index, uniform(0.8, 1) * step(index % 2)) for index in range(count))), pace * count)


@SOUNDS.loop("footstep_walk.mp3", BED - 2)
def walking():
    return footsteps(0.36, 6, 170)


@SOUNDS.loop("footstep_run.mp3")
def running():
    return footsteps(0.13, 12, 220)
