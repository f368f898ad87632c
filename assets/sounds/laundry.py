"""The washing machine, the washing line with its weather, and the iron."""

import numpy as np

from kit.sound import (SOFT, Sounds, faded, mix, noise, pulsed, room, shaped, struck, sweep, swelled, tone, uniform,
                       vibrato,
                       wander, wrapped)
from kit.sound_instruments import sparkle
from kit.sound_things import bubbles, clink, crackle, knock, pop, rustle, squeak, squelch, stream, thud, whoosh

SOUNDS = Sounds()


@SOUNDS.effect("presa_vestiti_1.mp3", SOFT)
def garment_taken():
    return mix(rustle(0.28, [900, 2300]), (0.1, 0.6 * pop(300, 520, 0.12)))


@SOUNDS.effect("washer_button.mp3")
def washer_button():
    return mix(knock(750, 0.05), (0.055, 0.7 * knock(520, 0.07)), (0.08, 0.3 * sparkle("C6 G6", 0.08)))


@SOUNDS.effect("washer_close.mp3")
def washer_door_shuts():
    return mix(0.25 * whoosh(0.12, [500, 900], 0.8), (0.09, thud(150, 0.25)), (0.09, 0.25 * clink(410, 0.35)),
               (0.16, 0.6 * knock(950, 0.05)))


@SOUNDS.effect("washer_open.mp3")
def washer_door_opens():
    return mix(0.7 * knock(950, 0.05), (0.06, pop(200, 360, 0.16)), (0.15, 0.25 * squeak(0.35, [520, 700, 820])))


@SOUNDS.effect("washer_dispenser.mp3", SOFT)
def drawer_slides():
    return mix(0.5 * swelled(pulsed(sweep(0.2, [700, 1300], 0.6), 60, 0.7), 0.6), (0.18, knock(560)))


@SOUNDS.effect("washer_water.mp3", SOFT)
def drum_fills_or_drains():
    water = mix(stream(4, 350, 1700), 0.7 * bubbles(3.8, 45, 190, 480))
    return room(faded(water, 0.25, 1.0))


@SOUNDS.loop("washer_motor.mp3")
def drum_turns():
    seconds, turns = 3.2, 4
    hum = pulsed(tone(seconds, vibrato(seconds, 110, turns / seconds, 0.03), (0.6, 0.8, 0.5, 0.3, 0.12, 0.1)),
                 turns / seconds, 0.35)
    sloshes = [(turn * seconds / turns, mix(whoosh(0.75, [400, 1000, 550]), (0.2, 0.6 * bubbles(0.45, 16, 300, 1200)),
                                           (0.5, 0.6 * thud(uniform(130, 160))))) for turn in range(turns)]
    return wrapped(mix(0.4 * hum, 0.1 * noise(seconds, 200, 900), *sloshes), seconds)


@SOUNDS.effect("mollette.mp3", SOFT)
def peg_clips():
    return mix(0.2 * squeak(0.06, [1300, 1800]), (0.05, knock(1150, 0.06)), (0.11, 0.8 * knock(820)))


def cicadas(seconds):
    """Two of them, chirring at their own paces; closes as a loop of any whole number of seconds."""
    def cicada(pitch, buzz, chirps):
        return pulsed(pulsed(0.6 * noise(seconds, pitch * 0.92, pitch * 1.08) + tone(seconds, pitch), buzz), chirps,
                      0.95)

    return cicada(3300, 90, 6) + 0.45 * pulsed(cicada(4100, 120, 8), 1, 0.6)


@SOUNDS.loop("cicale_loop.mp3", -29)
def cicadas_sing():
    return cicadas(3)


@SOUNDS.effect("cicale_end.mp3", -29)
def cicadas_fall_silent():
    return shaped(cicadas(1), [1, 0.55, 0.2, 0])


def rumble(seconds):
    rolling = sweep(seconds, [420, 240, 170, 130], 0.8) * (0.4 + np.abs(wander(seconds, 11)))
    return faded(shaped(rolling, [1, 0.8, 0.5, 0.2, 0]), 0.09)


@SOUNDS.effect("tuono.mp3", SOFT)
def distant_thunder():
    return room(rumble(2.2), 0.8, 0.4)


@SOUNDS.effect("fulmine_anim.mp3")
def cloud_sparks():
    """The cloud grumbles, then fizzes with each of its five flashes."""
    def fizz(pitch):
        return mix(struck(pulsed(tone(0.24, [pitch, pitch / 3], (1, 0.4, 0.25)), 60, 0.8), 0.005),
                   0.5 * crackle(0.1, 18, 1500, 4500))

    flashes = [(1.3 + 0.2 * index, fizz(pitch)) for index, pitch in enumerate((1300, 1550, 1800, 1550, 1300))]
    return room(mix(0.45 * rumble(1.5), *flashes, (1.7, 0.4 * rumble(1.4))))


@SOUNDS.effect("nuvola_anim.mp3")
def cloud_puffs():
    """It breathes in and out twice, then swells and vanishes."""
    def breath(start, end):
        return mix(whoosh(0.3, [start * 2, end * 2]), 0.5 * swelled(tone(0.3, [start, end])))

    breaths = [(0.3 * index, 0.5 * breath(*glide)) for index,
               glide in enumerate(((330, 520), (520, 370), (390, 620), (620, 440), (440, 900)))]
    return room(mix(*breaths, (1.42, struck(sweep(0.4, [1500, 500], 0.9), 0.01)), (1.42, 0.7 * pop(400, 800)),
                    (1.48, 0.2 * sparkle("E6 G6 C7"))))


@SOUNDS.effect("vapore.mp3", SOFT)
def iron_steams():
    hiss = shaped(sweep(0.8, [2600, 4200, 3800, 3300], 0.6), {0: 0, 0.05: 1, 0.4: 0.7, 0.7: 0.2, 1: 0})
    return mix(hiss, 0.4 * squelch(0.15, [600, 1500]), 0.3 * crackle(0.4, 25, 1500, 4000))
