"""Checks the built sounds as the game hears them, decoded by SDL_mixer. Usage: test_sounds.py ASSET_FOLDER"""

import ctypes
import os
import sys
from pathlib import Path

import numpy as np

RATE = 44100
THEME = "maintheme.mp3"
MUSIC = {THEME, "logoSoundTrack.mp3"}
# What the game plays looped.
LOOPS = {THEME, "cicale_loop.mp3", "doccia_loop.mp3", "footstep_run.mp3", "footstep_walk.mp3", "mani_bagnate.mp3",
         "phon_acceso.mp3", "riempiLavandino.mp3", "sirena.mp3", "svuotaLavandino.mp3", "washer_motor.mp3"}


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("samples", ctypes.POINTER(ctypes.c_int16)), ("bytes", ctypes.c_uint32)]


def open_mixer():
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL("libSDL2_mixer-2.0.so.0")
    mixer.SDL_RWFromFile.restype = ctypes.c_void_p
    mixer.Mix_LoadWAV_RW.restype = ctypes.POINTER(Chunk)
    signed_16_bit = 0x8010
    if mixer.Mix_OpenAudioDevice(RATE, signed_16_bit, 1, 1024, None, 0) != 0:
        sys.exit("SDL_mixer does not start")
    return mixer


def decode(mixer, path):
    chunk = mixer.Mix_LoadWAV_RW(ctypes.c_void_p(mixer.SDL_RWFromFile(bytes(path), b"rb")), 1)
    if not chunk:
        sys.exit(f"{path.name} cannot be decoded")
    return np.ctypeslib.as_array(chunk.contents.samples, (chunk.contents.bytes // 2,)) / 32768


def decibels(amplitude):
    return 20 * np.log10(amplitude + 1e-9)


def levels(samples, seconds):
    """The root mean square of every stretch of that length."""
    count = round(seconds * RATE)
    energy = np.cumsum(np.pad(samples ** 2, (1, max(0, count - len(samples)))))
    return np.sqrt((energy[count:] - energy[:-count]) / count)


def seam_faults(samples):
    """Where the end meets the start, the wave must bend no harder, and sink no lower, than it does elsewhere."""
    joined = np.roll(samples, len(samples) // 2)
    seam, inside = len(samples) // 2, samples[500:-500]
    if np.abs(np.diff(joined[seam - 8:seam + 8], 2)).max() > max(0.004,
                                                                 1.5 * np.percentile(np.abs(np.diff(inside, 2)), 99.9)):
        yield "clicks at its seam"
    if levels(joined[seam - 600:seam + 600], 0.01).min() < 0.5 * levels(inside, 0.01).min():
        yield "has a gap at its seam"


def faults(name, samples):
    peak = decibels(np.abs(samples).max())
    if peak >= -3:
        yield f"peaks at {peak:.1f} dB"

    loudness = decibels(levels(samples, 0.2).max())
    quietest, loudest = (-15, -10) if name in MUSIC else (-30, -17)
    if not quietest <= loudness <= loudest:
        yield f"has a loudness of {loudness:.1f} dB"

    if abs(samples[0]) > 0.02:
        yield "starts with a click"
    if name in LOOPS:
        yield from seam_faults(samples)
    elif np.abs(samples[-40:]).max() > 0.003:
        yield "ends with a click"

    if name == THEME and len(samples) < 40 * RATE:
        yield "is shorter than 40 s"


def main(folder):
    paths = sorted([*folder.glob("*.mp3"), *folder.glob("*.wav")])
    mixer = open_mixer()
    found = [f"{name} is missing" for name in (LOOPS | MUSIC) - {path.name for path in paths}]
    found += [f"{path.name} {fault}" for path in paths for fault in faults(path.name, decode(mixer, path))]
    mixer.Mix_CloseAudio()
    print("\n".join(found) or f"{len(paths)} sounds are fine")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
