"""Wordless cartoon voices: a pitch curve sung through moving vowel formants."""

from typing import NamedTuple

import numpy as np

from kit.sound import RATE, TAU, chain, curve, faded, filtered_noise, length, shaped, uniform, vibrato, wander

# A small child's first three formants, and how open the mouth is. Only soft consonants, which a glide can make.
MOUTHS = {
    "a": (1000, 1550, 3300, 1.0),
    "e": (640, 2400, 3400, 0.9),
    "i": (420, 2950, 3700, 0.7),
    "o": (620, 1080, 3200, 0.9),
    "u": (430, 950, 3200, 0.7),
    "w": (360, 720, 3000, 0.35),
    "y": (340, 3000, 3800, 0.45),
    "l": (420, 1500, 3500, 0.45),
    "m": (300, 1200, 2800, 0.3),
    "n": (320, 1900, 3100, 0.3),
    "b": (260, 850, 2700, 0.05),
}
BANDWIDTHS = (150, 190, 280, 380, 600)
UPPER_FORMANTS = (4500, 5600)
HIGHEST_HARMONIC = 6500
# Formants move slowly, so they are worked out once in this many samples.
STRIDE = 64


class Speaker(NamedTuple):
    pitch: float
    formants: float = 1.0
    quaver: float = 0.008
    breath: float = 0.07


GIRL = Speaker(430, 1.06)
BOY = Speaker(345, 0.97)
PRANKSTER = Speaker(310, 0.94, breath=0.1)
MOTHER = Speaker(240, 0.86, breath=0.05)
GRANDMOTHER = Speaker(330, 0.86, quaver=0.05, breath=0.11)


def _throat(pitches, formants):
    response = 1
    for formant, bandwidth in zip(formants, BANDWIDTHS):
        response = response / np.abs(1 - (pitches / formant) ** 2 + 1j * pitches * bandwidth / formant ** 2)
    return response


def _voiced(pitch, formants):
    at = np.arange(0, len(pitch), STRIDE)
    numbers = np.arange(1, int(HIGHEST_HARMONIC / pitch.min()) + 1)[:, None]
    levels = _throat(numbers * pitch[at], [formant[at] for formant in formants]) / numbers ** 1.15
    levels /= np.linalg.norm(levels, axis=0)
    phase, every = TAU * np.cumsum(pitch) / RATE, np.arange(len(pitch))
    return sum(np.interp(every, at, level) * np.sin(number * phase) for number, level in enumerate(levels, 1))


def say(speaker, mouths, seconds, tune, sob=0.0):
    """One syllable. `mouths` are passed through evenly, after a puff of breath if they start with "h". `tune` is a
    shape in semitones from the speaker's pitch, and `sob` adds to the voice's quaver."""
    puff = min(0.045, seconds / 3) if mouths.startswith("h") else 0
    *formants, opening = (curve(seconds, track) for track in zip(*(MOUTHS[mouth] for mouth in mouths.lstrip("h"))))
    formants = [formant * speaker.formants
                for formant in (*formants, *(curve(seconds, upper) for upper in UPPER_FORMANTS))]

    pitch = vibrato(seconds, speaker.pitch * 2 ** (curve(seconds, tune) / 12), 6.5, speaker.quaver + sob)
    pitch *= 1 + 0.008 * wander(seconds, 70)
    voicing = curve(seconds, {0: 0, puff / seconds * 0.6 + 1e-6: 0, (puff + 0.012) / seconds: 1, 1: 1})
    breath = filtered_noise(seconds, lambda pitches, at: _throat(pitches, [formant[at] for formant in formants[:4]]))

    sung = _voiced(pitch, formants) * voicing * (1 + 0.08 * wander(seconds, 40))
    breathed = breath * (speaker.breath + (0.3 * (1 - voicing) if puff else 0))
    return faded(shaped((sung + breathed) * opening, [1, 1, 0.7]), 0.012, min(0.12, seconds * 0.4))


def laugh(speaker, mouths, tune, pace=0.135):
    """A burst of one syllable for each pitch of `tune`, growing weaker and slower, with the last one drawn out."""
    bursts = []
    for index, semitones in enumerate(tune):
        tiring = index / len(tune)
        seconds = pace * (1.7 if index == len(tune) - 1 else uniform(0.75, 0.9))
        burst = say(speaker, mouths, seconds, [semitones - 1, semitones + 1.5, semitones, semitones - 2.5])
        bursts.append(np.pad(burst * (1 - 0.45 * tiring), (0, length(pace * (0.15 + 0.2 * tiring)))))
    return chain(*bursts)
