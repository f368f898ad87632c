"""Buttons, panels, transitions, the wardrobe and the reward."""

from kit.sound import BED, SOFT, Sounds, mix, noise, pulsed, room, shaped, struck, swelled, uniform
from kit.sound_instruments import marimba, play, sparkle, strum
from kit.sound_things import crackle, knock, pop, rustle, slide_whistle, spring, thud, whoosh
from kit.sound_voice import BOY, GIRL, say

SOUNDS = Sounds()


@SOUNDS.effect("tap2_fase1.mp3", SOFT)
def button_down():
    return mix(pop(360, 523), 0.35 * knock(784, 0.06))


@SOUNDS.effect("tap2_fase2.mp3", SOFT)
def button_up():
    return mix(pop(560, 784), 0.2 * knock(1175, 0.05))


@SOUNDS.effect("tap_hint.mp3", SOFT)
def hint_tap():
    return mix(knock(660), (0.03, 0.25 * sparkle("G6")))


@SOUNDS.effect("pong.mp3", BED)
def scroll_tick():
    return knock(880, 0.08)


@SOUNDS.effect("boing.mp3")
def panel_springs():
    return spring(0.65, 250)


@SOUNDS.effect("dling.mp3")
def step_done():
    return room(sparkle("G5 E6", 0.09), 0.6)


@SOUNDS.effect("flipcard.mp3", SOFT)
def card_flips():
    return mix(0.6 * whoosh(0.2, [900, 2800], 0.7), (0.16, struck(noise(0.06, 700, 4000))),
               (0.16, 0.4 * knock(420, 0.05)))


@SOUNDS.effect("shuffling.mp3", SOFT)
def cards_shuffle():
    riffle = mix(*((0.62 * (card / 22) ** 0.8, uniform(0.5, 1) * struck(noise(0.035, 900, 4200)))
                   for card in range(22)))
    return mix(riffle, 0.12 * rustle(0.7, 2000), (0.72, knock(380, 0.07)))


def curtain(centre, run):
    rings = swelled(crackle(0.9, 50, 1800, 3600))
    return mix(0.5 * whoosh(1.0, centre), 0.2 * rustle(1.0, 2200, 0.5), 0.3 * rings,
               (0.2, 0.45 * play(marimba, run, 0.1)))


@SOUNDS.effect("tran_in.mp3", SOFT)
def curtain_closes():
    return curtain([1500, 1000, 450], "C6 A5 G5 E5 D5 C5")


@SOUNDS.effect("tran_out.mp3", SOFT)
def curtain_opens():
    return curtain([450, 1000, 1500], "C5 D5 E5 G5 A5 C6")


@SOUNDS.effect("zoom_in.mp3", SOFT)
def zoom_in():
    return mix(whoosh(1.4, [300, 700, 2000], 0.6), 0.4 * swelled(slide_whistle(1.2, [392, 560, 1047])),
               (1.1, 0.35 * sparkle("G5 C6 E6")))


@SOUNDS.effect("zoom_out.mp3", SOFT)
def zoom_out():
    return mix(0.35 * sparkle("E6 C6 G5"), whoosh(1.4, [2000, 700, 300], 0.35),
               (0.1, 0.4 * swelled(slide_whistle(1.2, [1047, 560, 392]))))


@SOUNDS.effect("baloon_in.mp3")
def thought_appears():
    return room(mix(0.6 * pop(280, 392), (0.11, 0.8 * pop(370, 523)), (0.22, pop(440, 784, 0.28))))


@SOUNDS.effect("baloon_out.mp3", SOFT)
def thought_goes():
    return room(mix(pop(900, 659, 0.14), (0.1, 0.8 * pop(700, 523)), (0.19, 0.6 * pop(520, 392))))


@SOUNDS.effect("attach.mp3")
def garment_on():
    return mix(0.4 * rustle(0.14, [1200, 2400]), (0.08, pop(330, 660)), (0.13, 0.4 * sparkle("C6 G6", 0.07)))


@SOUNDS.effect("detach.mp3", SOFT)
def garment_off():
    return mix(0.6 * pulsed(rustle(0.18, [1400, 2800], 0.7), 55, 0.8), (0.15, pop(760, 400, 0.13)))


@SOUNDS.effect("trash.mp3")
def garment_thrown_away():
    crumple = shaped(crackle(0.3, 70, 900, 4000), [1, 0.3])
    return mix(0.5 * whoosh(0.3, [1800, 500]), 0.6 * crumple, (0.27, thud(170)), (0.29, 0.4 * knock(330, 0.15)))


@SOUNDS.effect("wow.mp3")
def reward():
    """A few children say "wow" over a little fanfare."""
    children = (GIRL, BOY, GIRL._replace(pitch=490), BOY._replace(pitch=385))
    cheer = mix(*((0.05 * index, say(child, "wuaaaaouu", uniform(0.95, 1.15), [-3, 3, 5, 3, 0, -3]) / (1 + 0.5 * index))
                  for index, child in enumerate(children)))
    fanfare = mix(play(marimba, "C5 E5 G5 C6:4", 0.08), (0.24, 0.4 * strum("C4 E4 G4 C5", 1.0)))
    return room(mix(0.5 * fanfare, (0.25, cheer), (1.15, 0.3 * sparkle("C6 E6 G6 A6 C7", 0.07))), 0.7, 0.3)
