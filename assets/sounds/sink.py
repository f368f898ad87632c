"""The sink: water, soap, towel, toothbrush and hair dryer."""

from kit.sound import (BED, SOFT, Sounds, curve, faded, mix, noise, pulsed, room, shaped, sweep, swelled, tone,
                       uniform, wrapped)
from kit.sound_things import bubbles, clink, crackle, drip, glug, knock, pop, rustle, squelch, stream, thud

SOUNDS = Sounds()

DRYER_PITCH = 220
DRYER_HARMONICS = (0.6, 0.5, 0.2, 0.25, 0, 0.1, 0, 0.06)
DRYER_AIR = 1300


@SOUNDS.loop("riempiLavandino.mp3")
def basin_fills():
    return stream(4, 450, 2400, hiss=0.13)


@SOUNDS.loop("svuotaLavandino.mp3")
def basin_drains():
    glugs = mix(*((0.15 * index + uniform(0, 0.05), uniform(0.5, 1) * glug(uniform(200, 380))) for index in range(16)))
    return wrapped(mix(glugs, 0.35 * stream(2.4, 300, 1100)), 2.4)


@SOUNDS.loop("mani_bagnate.mp3")
def hands_drip():
    drops = mix(*((0.38 * index + uniform(0, 0.16), uniform(0.5, 1) * drip(uniform(650, 1150))) for index in range(10)))
    return wrapped(room(drops), 3.8)


@SOUNDS.effect("saponetta_presa.mp3")
def soap_slips_up():
    return mix(0.6 * squelch(0.2, [700, 2200]), (0.04, 0.6 * swelled(tone(0.16, [420, 600, 1250]), 0.7)),
               (0.19, 0.4 * bubbles(0.15, 4, 1000, 2000)))


@SOUNDS.effect("saponetta_rilascio.mp3")
def soap_put_down():
    return mix(thud(240, 0.12), 0.2 * clink(1250, 0.15), 0.5 * squelch(0.17, [1600, 600]))


@SOUNDS.effect("asciuga_chiuso_sinkpage.mp3", SOFT)
def towel_unfolds():
    return mix(rustle(0.3, [700, 1900], 0.6), (0.22, 0.8 * rustle(0.12, 600, 0.2)))


@SOUNDS.effect("asciuga_aperto_sinkpage.mp3", SOFT)
def towel_folded():
    return mix(rustle(0.26, [1700, 600]), (0.17, 0.9 * thud(160, 0.14)))


@SOUNDS.family("asciugamano_%d.mp3", 3, SOFT)
def towel_rubs(number):
    pitch = 700 + 140 * number
    return mix(rustle(0.25, [pitch, pitch * 1.7], 0.5), (0.22, 0.8 * rustle(0.26, [pitch * 1.5, pitch * 0.8], 0.5)))


@SOUNDS.effect("spazzolino_presa.mp3", SOFT)
def toothbrush_leaves_glass():
    return mix(0.7 * clink(1570, 0.2), (0.06, clink(1590)), (0.05, 0.25 * rustle(0.16, [2000, 3500])))


@SOUNDS.effect("spazzolino_rilascio.mp3", SOFT)
def toothbrush_rattles_into_glass():
    return mix(0.6 * knock(700),
               *((start, level * clink(1480)) for start, level in ((0, 1), (0.1, 0.6), (0.17, 0.35), (0.215, 0.2))))


@SOUNDS.family("spazzolino_%d.mp3", 5, SOFT)
def toothbrush_scrubs(number):
    def stroke(centre):
        return swelled(mix(pulsed(sweep(0.15, centre, 0.45), uniform(110, 150), 0.6),
                           0.7 * crackle(0.14, 25, 2000, 5000)), 0.4)

    pitch = 2000 + 160 * number
    return mix(stroke([pitch, pitch * 1.4]), (0.16, 0.8 * stroke([pitch * 1.05, pitch * 0.7])))


@SOUNDS.effect("phon_presa.mp3", SOFT)
def dryer_picked_up():
    return mix(0.7 * knock(520, 0.06), (0.06, knock(700)), (0.06, 0.4 * pop(350, 600)), 0.15 * rustle(0.2, 1800))


@SOUNDS.effect("phon_rilascio.mp3", SOFT)
def dryer_put_down():
    return mix(knock(400, 0.12), 0.6 * thud(190, 0.12), (0.085, 0.45 * knock(560)))


def dryer(seconds, speed):
    """`speed` is a shape, 1 at full power."""
    speed = curve(seconds, speed)
    return speed * (tone(seconds, DRYER_PITCH * speed, DRYER_HARMONICS) + sweep(seconds, DRYER_AIR * speed, 1.1))


@SOUNDS.effect("phon_accensione.mp3", BED)
def dryer_starts():
    """Runs a little past the 0.9 s at which the loop takes over."""
    return mix(2 * knock(1100, 0.04), faded(dryer(0.97, [0.15, 0.6, 0.85, 0.96, 1, 1]), 0.03, 0.08))


@SOUNDS.loop("phon_acceso.mp3")
def dryer_blows():
    return tone(3, DRYER_PITCH, DRYER_HARMONICS) + noise(3, DRYER_AIR / 2.6, DRYER_AIR * 2.6)


@SOUNDS.effect("phon_spegnimento.mp3", BED)
def dryer_stops():
    return mix(2 * knock(900, 0.04), shaped(dryer(1.0, [1, 0.65, 0.42, 0.27, 0.18]), [1, 1, 0.7, 0]))
