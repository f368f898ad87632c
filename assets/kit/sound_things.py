"""The noises of water, air, cloth and small objects, from which the rooms' effects are put together."""

import numpy as np

from kit.sound import (clock, faded, mix, noise, ring, scatter, shaped, struck, sweep, swelled, tone, uniform, vibrato,
                       wander, wrapped)


def bubble(pitch, rise=1.8):
    """A bubble rings higher as it nears the surface, and a big one rings longer."""
    return struck(tone(0.015 + 55 / pitch, [pitch, pitch * rise]), 0.0015)


def bubbles(seconds, count, low, high):
    return scatter(seconds, count, lambda: bubble(low * (high / low) ** uniform(0, 1), uniform(1.3, 2.1)))


def drip(pitch):
    return mix(0.15 * struck(noise(0.012, 2000, 6000)),
               (0.008, struck(tone(0.13, {0: pitch, 0.5: pitch * 1.9, 1: pitch * 2.3}))))


def glug(pitch):
    return mix(swelled(tone(0.13, [pitch * 0.8, pitch, pitch * 1.7], (1, 0.4, 0.15)), 0.2),
               0.15 * bubbles(0.08, 3, 700, 1600))


def stream(seconds, low, high, hiss=0.16):
    """Running water, as a loop: a crowd of bubbles between two pitches over a restless hiss."""
    spray = noise(seconds, low * 1.5, high * 1.8) * (1 + 0.3 * wander(seconds, 30))
    return wrapped(mix(0.5 * bubbles(seconds, round(seconds * 130), low, high), hiss * spray), seconds)


def splash(seconds, pitch):
    """Something falls into water: the slap, the gulp of the hole that it makes, the spray and the drops coming down."""
    spray = struck(sweep(seconds, [1500, 3200, 2600], 1.0), 0.03) * (1 + 0.5 * wander(seconds, 60))
    drops = shaped(bubbles(seconds, round(seconds * 70), 600, 3000), [1, 0.6, 0.3, 0.05])
    return mix(0.7 * struck(noise(0.1, 300, 2500), 0.004), (0.02, bubble(pitch, 2.4)), (0.03, 0.7 * spray),
               (0.08, 0.45 * drops))


def crackle(seconds, count, low, high):
    return scatter(seconds, count, lambda: struck(tone(0.008, uniform(low, high)), 0.0005))


def squelch(seconds, centre):
    """Something soft and wet gives way; `centre` is the shape of its resonance."""
    wet = sweep(seconds, centre, 0.28) * (0.25 + np.abs(wander(seconds, 110)))
    return mix(swelled(wet, 0.15), 0.5 * swelled(bubbles(seconds, round(seconds * 60), 500, 2200), 0.15))


def whoosh(seconds, centre, crest=0.45):
    return swelled(sweep(seconds, centre, 0.4), crest)


def rustle(seconds, centre, crest=0.35):
    return swelled(sweep(seconds, centre, 0.9) * (0.5 + np.abs(wander(seconds, 70))), crest)


def knock(pitch, seconds=0.09):
    """Wood or hard plastic."""
    return mix(ring(pitch, seconds, [(1, 1, 1), (2.31, 0.4, 0.6), (3.9, 0.2, 0.35)]),
               0.2 * struck(noise(0.015, 900, 4500), 0.0005))


def clink(pitch, seconds=0.3):
    """Glass or thin metal."""
    return ring(pitch, seconds, [(1, 1, 1), (1.51, 0.25, 0.7), (2.32, 0.35, 0.5), (3.6, 0.1, 0.3)])


def thud(pitch, seconds=0.18):
    return mix(struck(tone(seconds, {0: pitch * 1.7, 0.2: pitch, 1: pitch * 0.8}, (1, 0.4, 0.15))),
               0.3 * struck(noise(seconds / 2, 200, 900)))


def pop(low, high, seconds=0.1):
    return struck(tone(seconds, {0: low, 0.35: high, 1: high}, (1, 0.15)), 0.003)


def squeak(seconds, pitch, roughness=0.02):
    """Two surfaces that stick and slip."""
    rubbed = tone(seconds, vibrato(seconds, pitch, 47, roughness) * (1 + roughness * wander(seconds, 60)),
                  (1, 0.5, 0.3, 0.12))
    return swelled(rubbed * (1 + 0.3 * wander(seconds, 80)), 0.4)


def slide_whistle(seconds, pitch):
    return faded(tone(seconds, vibrato(seconds, pitch, 7, 0.012), (1, 0.06, 0.04)) + 0.12 * sweep(seconds, pitch, 0.2),
                 0.03, 0.08)


def spring(seconds, pitch):
    wobble = vibrato(seconds, {0: pitch * 0.6, 0.12: pitch, 1: pitch * 1.35}, [17, 11], [0.24, 0.12, 0.05])
    return faded(tone(seconds, wobble, (1, 0.55, 0.3, 0.14, 0.05)) * np.exp(-4 * clock(seconds) / seconds), 0.004, 0.08)
