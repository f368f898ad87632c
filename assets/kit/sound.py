"""The sound kit: curves, tones, noise, mixing and mastering.

A sound is a mono array of floats at RATE. Times are in seconds, pitches in hertz and levels in decibels.
A "shape" is a number, a list of evenly spaced values, or a dict {fraction of the length: value}.
"""

import functools
import subprocess
import tempfile
import zlib

import numpy as np
from scipy import fft, ndimage, signal
from scipy.io import wavfile

RATE = 44100
TAU = 2 * np.pi

# Loudness by role. Music is played at a fifth of full volume, so it is mastered well above the effects.
MUSIC = -11.5
EFFECT = -20
SOFT = -23
BED = -26
# Leaves room for what MP3 coding adds to a peak.
CEILING = -4.0

_generator = np.random.default_rng(0)


def uniform(low, high, count=None):
    """A draw from the generator that every sound seeds with its own name."""
    return _generator.uniform(low, high, count)


def length(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(length(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def _trace(shape, count):
    if isinstance(shape, dict):
        places, values = list(shape), list(shape.values())
    else:
        values = np.atleast_1d(shape)
        places = np.linspace(0, 1, len(values))
    return np.interp(np.linspace(0, 1, count), places, values)


def curve(seconds, shape):
    return _trace(shape, length(seconds))


def wander(seconds, rate):
    """A smooth random curve between about -1 and 1 that turns `rate` times a second and ends where it began."""
    return signal.resample(uniform(-1, 1, max(3, round(seconds * rate))), length(seconds))


def shaped(samples, shape):
    return samples * _trace(shape, len(samples))


def faded(samples, attack=0.002, release=0.01):
    out = samples.copy()
    for edge, seconds in ((out, attack), (out[::-1], release)):
        count = min(length(seconds), len(out))
        edge[:count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return out


def struck(samples, attack=0.002):
    """Rises at once and dies away by the end."""
    return faded(samples * np.exp(np.linspace(0, -6, len(samples))), attack)


def swelled(samples, crest=0.5):
    """Grows smoothly until the fraction `crest` of its length, then sinks."""
    return samples * np.sin(_trace({0: 0, crest: np.pi / 2, 1: np.pi}, len(samples))) ** 2


def pulsed(samples, rate, depth=1.0):
    """A tremolo; `rate` is a shape."""
    phase = TAU * np.cumsum(_trace(rate, len(samples))) / RATE
    return samples * (1 - depth * (0.5 + 0.5 * np.cos(phase)))


def tone(seconds, pitch, harmonics=(1,)):
    phase = TAU * np.cumsum(curve(seconds, pitch)) / RATE
    return sum(level * np.sin(number * phase) for number, level in enumerate(harmonics, 1) if level)


def vibrato(seconds, pitch, rate, depth):
    return curve(seconds, pitch) * (1 + curve(seconds, depth) * tone(seconds, rate))


def ring(pitch, seconds, modes, attack=0.001):
    """A struck body. Each mode is (ratio to the pitch, level, share of `seconds` that it lasts)."""
    return mix(*(level * struck(tone(seconds * share, pitch * ratio), attack)
                 for ratio, level, share in modes if pitch * ratio < 12000))


def _like_a_sine(samples):
    return samples * 0.7 / samples.std()


def noise(seconds, low, high):
    """A band of noise, as strong as a full sine, that repeats without a seam."""
    count = length(seconds)
    pitches = fft.rfftfreq(count, 1 / RATE) + 1e-3
    band = 1 / np.sqrt((1 + (low / pitches) ** 6) * (1 + (pitches / high) ** 6) * pitches)
    return _like_a_sine(fft.irfft(band * np.exp(1j * uniform(0, TAU, len(band))), count))


def filtered_noise(seconds, response):
    """Noise through a moving filter: `response(pitches, at)` gets a column of pitches and a row of sample numbers."""
    count, frame = length(seconds), 512
    pitches, times, spectrum = signal.stft(uniform(-1, 1, count + frame), RATE, nperseg=frame)
    at = np.minimum((times * RATE).astype(int), count - 1)
    moved = signal.istft(spectrum * response(pitches[:, None] + 1, at), RATE, nperseg=frame)[1]
    return _like_a_sine(moved[:count])


def sweep(seconds, centre, octaves=0.5):
    """A band of noise whose centre follows a shape."""
    centres = curve(seconds, centre)
    return filtered_noise(seconds, lambda pitches, at: np.exp(-0.5 * (np.log2(pitches / centres[at]) / octaves) ** 2)
                          / np.sqrt(pitches))


def lowpass(samples, pitch):
    return signal.sosfilt(signal.butter(2, pitch, fs=RATE, output="sos"), samples)


def highpass(samples, pitch):
    return signal.sosfilt(signal.butter(2, pitch, "highpass", fs=RATE, output="sos"), samples)


def mix(*layers):
    """Adds layers, each either samples or (start time, samples)."""
    placed = [(length(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        out[start:start + len(samples)] += samples
    return out


def chain(*parts, gap=0.0):
    return np.concatenate([np.pad(part, (0, length(gap))) for part in parts])


def scatter(seconds, count, make):
    """`count` results of `make()` at random times and strengths; the last may ring on past `seconds`."""
    return mix(np.zeros(length(seconds)), *((uniform(0, seconds), uniform(0.25, 1) * make()) for _ in range(count)))


def wrapped(samples, seconds):
    """A loop of that length: whatever rings past its end is heard at its start."""
    count = length(seconds)
    return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)


def room(samples, seconds=0.4, wet=0.2):
    """Adds reverberation, and `seconds` of tail."""
    echo = struck(noise(seconds, 300, 4500), 0.015)
    return mix(samples, wet * signal.fftconvolve(samples, echo / np.linalg.norm(echo)) / 2)


def loudness(samples):
    """The level of the loudest fifth of a second, without the lows that a small speaker cannot play."""
    power = ndimage.uniform_filter1d(highpass(samples, 150) ** 2, length(0.2), mode="constant")
    return 10 * np.log10(power.max())


def _limited(samples):
    """Ducks smoothly around every peak that passes the ceiling."""
    window = length(0.008) | 1
    needed = gain(CEILING) / np.maximum(np.abs(samples), gain(CEILING))
    return samples * ndimage.uniform_filter1d(ndimage.minimum_filter1d(needed, window, mode="wrap"), window,
                                              mode="wrap")


def _at_level(samples, level):
    return _limited(samples * gain(level - loudness(samples)))


def _finish_effect(samples, level):
    samples = highpass(lowpass(samples, 9000), 50)
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(-60))
    # MP3 coding smears an attack backwards; the short silence in front takes that in.
    return np.pad(faded(_at_level(samples[:audible[-1]], level), 0.001, 0.015), length(0.006))


def _finish_loop(samples, level):
    """Starts the loop at the calmest zero crossing just before its start, so that it also begins without a click."""
    samples = _at_level(samples - samples.mean(), level)
    unrest = ndimage.uniform_filter1d(np.abs(samples), 5, mode="wrap")[-length(0.03):]
    return np.roll(samples, len(unrest) - unrest.argmin())


class Sounds(dict):
    """A module's SOUNDS: file name to a function that returns the mastered samples. Its decorators fill it."""

    def effect(self, name, level=EFFECT):
        return self._decorator({name: ()}, _finish_effect, level)

    def family(self, pattern, count, level=EFFECT):
        """Effects numbered from 1; the function gets the number."""
        return self._decorator({pattern % number: (number,) for number in range(1, count + 1)}, _finish_effect, level)

    def loop(self, name, level=BED):
        """The function must return exactly one period."""
        return self._decorator({name: ()}, _finish_loop, level)

    def _decorator(self, arguments_by_name, finish, level):
        def register(make):
            for name, arguments in arguments_by_name.items():
                self[name] = functools.partial(_render, name, make, arguments, finish, level)
            return make
        return register


def _render(name, make, arguments, finish, level):
    global _generator
    _generator = np.random.default_rng(zlib.crc32(name.encode()))
    return finish(make(*arguments), level)


def write(path, samples):
    """Saves a .wav or an .mp3, whose header records its exact length."""
    if str(path).endswith(".wav"):
        wavfile.write(path, RATE, np.round(np.clip(samples, -1, 1) * 32767).astype(np.int16))
        return
    with tempfile.NamedTemporaryFile(suffix=".wav") as plain:
        write(plain.name, samples)
        subprocess.run(["lame", "--quiet", "-V", "2", "--resample", "44.1", "--noreplaygain", plain.name, path],
                       check=True)
