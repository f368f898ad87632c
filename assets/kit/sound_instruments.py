"""Instruments, each a function of (pitch, seconds), and a small notation to write for them."""

import functools

from kit.sound import faded, length, mix, noise, ring, struck, sweep, tone, vibrato

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_of(note):
    """Of a note such as "C5" or "F#4"."""
    semitones = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * int(note[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


def notes(text):
    """Reads "C5 E5:2 -:1 | ..." as (start, pitch, steps): a note lasts one step unless it says more; "-" rests."""
    start = 0
    for word in text.replace("|", " ").split():
        note, _, steps = word.partition(":")
        steps = int(steps or 1)
        if note != "-":
            yield start, pitch_of(note), steps
        start += steps


def play(instrument, text, step):
    """A phrase in even steps of `step` seconds."""
    return mix(*((start * step, instrument(pitch, steps * step)) for start, pitch, steps in notes(text)))


@functools.cache
def marimba(pitch, seconds):
    return ring(pitch, 0.8 + min(seconds, 0.6), [(1, 1, 1), (2, 0.06, 0.5), (3.98, 0.22, 0.25), (9.2, 0.04, 0.06)],
                0.002)


@functools.cache
def music_box(pitch, seconds):
    return ring(pitch, 1.3 + seconds, [(1, 1, 1), (2, 0.2, 0.6), (3.01, 0.08, 0.3), (5.4, 0.06, 0.1)], 0.0015)


def _string(pitch, seconds, sustain, levels):
    body = ring(pitch, sustain, [(number, level, number ** -0.7) for number, level in enumerate(levels, 1)], 0.004)
    return faded(body[:length(seconds + 0.08)], 0, 0.08)


@functools.cache
def ukulele(pitch, seconds):
    return _string(pitch, seconds, 1.2, (1, 0.65, 0.4, 0.2, 0.05, 0.1, 0.07, 0.04))


@functools.cache
def bass(pitch, seconds):
    """Rich in overtones, so that a small speaker still suggests the note."""
    return _string(pitch, seconds, 1.8, (1, 0.7, 0.35, 0.18, 0.07))


def ocarina(pitch, seconds):
    sung = vibrato(seconds, {0: pitch * 0.985, 0.05 / seconds: pitch, 1: pitch}, 5.2, [0, 0.004, 0.007])
    return faded(tone(seconds, sung, (1, 0.1, 0.07)) + 0.03 * sweep(seconds, pitch * 2, 0.4), 0.035, 0.09)


def shaker():
    return struck(noise(0.11, 4000, 7500), 0.014)


def strum(chord, seconds):
    return mix(*((0.011 * string, ukulele(pitch, seconds)) for string, pitch, _ in notes(chord)))


def sparkle(text, step=0.055):
    return play(music_box, text, step)
