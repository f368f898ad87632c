"""The bathroom: tub, shower, bottles and toys."""

from kit.sound import (SOFT, Sounds, chain, faded, mix, noise, pulsed, ring, room, shaped, swelled, tone, uniform,
                       wrapped)
from kit.sound_things import bubbles, clink, crackle, drip, glug, knock, splash, squeak, squelch, stream, thud, whoosh

SOUNDS = Sounds()


def shower(seconds):
    patter = crackle(seconds, round(seconds * 300), 1500, 5500)
    return wrapped(mix(0.22 * noise(seconds, 1200, 5500), 0.5 * patter, 0.5 * stream(seconds, 800, 3200)), seconds)


@SOUNDS.loop("doccia_loop.mp3")
def shower_runs():
    return shower(4)


@SOUNDS.effect("doccia_end.mp3", SOFT)
def shower_stops():
    last_water = faded(shaped(shower(0.7), [1, 0.4, 0.12, 0]), 0.01)
    return room(mix(last_water, (0.5, 0.7 * drip(800)), (0.78, 0.55 * drip(1000)), (1.2, 0.45 * drip(720))))


@SOUNDS.effect("doccia_splash.mp3")
def toy_splashes():
    return room(splash(0.5, 380))


@SOUNDS.effect("bigSplash2.mp3")
def child_splashes():
    wave = swelled(noise(0.8, 250, 1600), 0.12)
    return room(mix(splash(1.3, 190), 0.4 * wave, (0.22, 0.6 * splash(0.8, 300)),
                    (0.2, 0.35 * bubbles(0.8, 14, 220, 600))), 0.6)


@SOUNDS.effect("rubinetto.mp3", SOFT)
def tap_turns():
    return room(mix(0.4 * clink(900, 0.08), squeak(0.14, [950, 1350]), (0.15, 0.8 * squeak(0.17, [1100, 1550, 1450])),
                    (0.31, 0.4 * knock(620))), 0.25)


@SOUNDS.effect("separe_open.mp3")
def partition_slides():
    rollers = swelled(pulsed(noise(0.27, 300, 1200), [25, 50], 0.8), 0.6)
    return mix(0.6 * rollers, 0.5 * whoosh(0.27, [700, 2000]), (0.24, knock(290, 0.14)))


@SOUNDS.effect("anatra_BathroomPage.mp3")
def rubber_duck():
    def reed(seconds, pitch):
        return faded(tone(seconds, pitch, (0.7, 1, 0.5, 0.25, 0.1)) + 0.15 * noise(seconds, 1500, 4000), 0.02, 0.04)

    return chain(reed(0.17, [720, 1020, 1080, 980]), 0.7 * reed(0.22, [1150, 1180, 1000, 760]), gap=0.04)


@SOUNDS.effect("palla_BathroomPage.mp3")
def beach_ball():
    bounce = mix(thud(200, 0.22), 0.35 * ring(520, 0.3, [(1, 1, 1), (1.6, 0.6, 0.8), (2.2, 0.4, 0.6), (2.8, 0.2, 0.5)]))
    return mix(bounce, (0.22, 0.5 * bounce), (0.37, 0.22 * bounce))


@SOUNDS.effect("bottle_down_1.mp3")
def bottle_picked_up():
    return mix(knock(480), (0.04, 0.6 * glug(420)), (0.03, 0.2 * squelch(0.2, [700, 1400])))


@SOUNDS.effect("bottle_down_2.mp3")
def bottle_put_down():
    return mix(knock(340, 0.14), 0.5 * thud(180, 0.1), (0.075, 0.4 * knock(370)),
               (0.08, 0.2 * bubbles(0.12, 4, 450, 900)))


@SOUNDS.effect("svuota_shampoo.mp3", SOFT)
def bottle_pours():
    """Played once in the bath and looped at the washing machine, so its glugs keep their pace across the end."""
    glugs = mix(*((0.165 * index, uniform(0.8, 1) * glug(pitch)) for index,
                  pitch in enumerate((290, 340, 310, 370, 330, 390))))
    return mix(glugs, 0.15 * faded(stream(0.98, 600, 1800), 0.03, 0.03))


@SOUNDS.family("wash%d_bathroompage.mp3", 3, SOFT)
def sponge_lathers(number):
    pitch = 600 + 130 * number
    foam = swelled(mix(crackle(0.9, 130, 2000, 5500), bubbles(0.85, 16, 700, 2000)))
    return mix(squelch(0.42, [pitch, pitch * 2.2]), (0.4, 0.8 * squelch(0.45, [pitch * 2, pitch * 0.9])), 0.4 * foam)
