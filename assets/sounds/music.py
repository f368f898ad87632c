"""The theme and the maker's jingle."""

from kit.sound import MUSIC, Sounds, mix, room, swelled, uniform, wrapped
from kit.sound_instruments import bass, marimba, music_box, notes, ocarina, pitch_of, play, shaker, sparkle, strum
from kit.sound_things import knock, pop, slide_whistle, spring, squelch

SOUNDS = Sounds()

# The tunes are written in quavers, eight to the bar, and played with a lilt.
BEAT = 60 / 112
LILT = 0.6
VERSE_STEPS = 64

# The bass's two notes, and the ukulele's.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4 G4"),
    "C7": ("C3", "E3", "G3 Bb3 E4 G4"),
    "Dm": ("D3", "A2", "A3 D4 F4 A4"),
    "D7": ("D3", "A2", "A3 C4 F#4 A4"),
    "Em": ("E3", "B2", "G3 B3 E4 G4"),
    "F": ("F2", "C3", "A3 C4 F4 A4"),
    "G": ("G2", "D3", "G3 B3 D4 G4"),
    "G7": ("G2", "B2", "G3 B3 D4 F4"),
    "Am": ("A2", "E3", "A3 C4 E4 A4"),
}

OPENING = """E5 G5 G5 E5 A5:2 G5:2 | E5 C5 D5 E5 C5:2 A4:2 | A4 C5 F5:2 E5 F5 A5:2 | G5:3 E5 D5:2 -:2 |
             E5 G5 G5 E5 A5:2 G5:2 | C6:2 B5 A5 E5:3 - | F5 A5 F5 D5 B4 D5 G5 F5 |"""
OPENING_CHORDS = "C C Am Am F F G G C C Am Am Dm G7 "
BELLS = "-:8 | -:6 E6 C6 | -:8 | -:5 G5 B5 D6 | E6:8 | -:5 A5 C6 E6 | D6:4 B5:4 | C6:4 G5 A5 Bb5:2"
SONG = """A5:3 G5 F5:2 C5:2 | D5:2 G5:2 B5:3 A5 | G5:3 F5 E5:2 B4:2 | C5:2 E5:2 A5:3 G5 |
          F5:2 E5 F5 A5:2 F5:2 | E5:2 D5 E5 G5:2 E5:2 | D5 E5 F#5:2 A5:2 F#5:2 | G5:6 -:2"""
UNDER_SONG = """-:2 A4 C5 -:4 | -:2 B4 D5 -:4 | -:2 G4 B4 -:4 | -:2 A4 C5 -:4 |
                -:2 A4 D5 -:4 | -:2 G4 C5 -:4 | -:4 C5:2 A4:2 | B4:2 D5:2 B4 G4 A4 B4"""
CALL = """C5 E5 A5:2 -:4 | B4 E5 G5:2 -:4 | A4 C5 F5:2 -:4 | G4 C5 E5:2 -:4 |
          D5 F5 A5:2 G5 F5 E5 D5 | E5:2 G5:2 C5:4 | A4 C5 F5 E5 D5:2 C5:2 | D5:4 - G4 B4 D5"""
ANSWER = "-:4 E6 C6 A5:2 | -:4 E6 B5 G5:2 | -:4 C6 A5 F5:2 | -:4 G5 C6 E6:2 | -:8 | -:5 G5 C6 E6 | C6:4 A5:4 | B5:4"

# Eight bars each: a chord for every half bar, the shaker's level, and the parts as (instrument, level, tune).
VERSES = (
    (OPENING_CHORDS + "C G", 0.5, [(marimba, 1, OPENING + "E5:2 C5:2 D5:2 -:2")]),
    (OPENING_CHORDS + "C C7", 1, [(marimba, 1, OPENING + "E5 D5 C5:4 -:2"), (music_box, 0.3, BELLS)]),
    ("F F G G Em Em Am Am Dm Dm C C D7 D7 G G7", 1, [(ocarina, 0.5, SONG), (marimba, 0.4, UNDER_SONG)]),
    ("Am Am Em Em F F C C Dm Dm C C F F G G7", 0, [(marimba, 0.9, CALL), (music_box, 0.45, ANSWER)]),
)


def time_of(step):
    return (step // 2 + step % 2 * LILT) * BEAT


def melody(instrument, level, tune):
    for start, pitch, steps in notes(tune):
        accent = (0.8 if start % 2 else 1) * uniform(0.92, 1)
        yield time_of(start), level * accent * instrument(pitch, round(time_of(start + steps) - time_of(start), 3))


def accompaniment(chords):
    """The bass on the strong beats, stepping to its other note while a chord lasts, and the ukulele between."""
    for half, chord in enumerate(chords):
        root, other, strings = CHORDS[chord]
        held = half % 2 and chords[half - 1] == chord
        yield time_of(4 * half), 0.42 * bass(pitch_of(other if held else root), 1.4 * BEAT)
        yield time_of(4 * half + 2), 0.15 * strum(strings, 0.5 * BEAT)
        if half % 2:
            yield time_of(4 * half + 3), 0.08 * strum(strings, 0.3 * BEAT)


def percussion(level):
    for step in range(VERSE_STEPS):
        yield time_of(step), level * (0.03 if step % 2 else 0.05) * shaker()
        if step % 8 == 6:
            yield time_of(step), 0.09 * knock(784 if step % 16 == 6 else 587)


def verse(chords, shaker_level, parts):
    return mix(*accompaniment(chords.split()), *percussion(shaker_level),
               *(note for part in parts for note in melody(*part)))


@SOUNDS.loop("maintheme.mp3", MUSIC)
def theme():
    played = mix(*((time_of(index * VERSE_STEPS), verse(*written)) for index, written in enumerate(VERSES)))
    return wrapped(room(played, 1.3, 0.3), time_of(len(VERSES) * VERSE_STEPS))


@SOUNDS.effect("logoSoundTrack.mp3", MUSIC)
def jingle():
    """A blob of paint lands at 0.5 s and bounces at 0.95 s and 1.25 s; the letters pop in from 1.45 s to 2.05 s."""
    drop = 0.4 * swelled(slide_whistle(0.5, [1568, 1200, 620]), 0.6)
    landing = mix(0.5 * squelch(0.2, [1500, 500]), 0.7 * spring(0.4, 196), 0.5 * bass(pitch_of("C3"), 0.4))
    letters = mix(play(marimba, "C5 D5 E5 G5 A5", 0.12),
                  0.4 * play(lambda pitch, _: pop(pitch * 0.6, pitch), "C5 D5 E5 G5 A5", 0.12))
    chord = mix(marimba(pitch_of("C6"), 1), 0.4 * strum("G3 C4 E4 G4", 1), 0.5 * bass(pitch_of("C3"), 1),
                (0.1, 0.25 * sparkle("E6 G6 C7", 0.08)))
    return room(mix(drop, (0.5, landing), (0.95, 0.7 * spring(0.3, 262)), (1.25, 0.55 * spring(0.22, 330)),
                    (1.45, 0.7 * letters), (2.05, 0.8 * chord)), 0.7, 0.3)
