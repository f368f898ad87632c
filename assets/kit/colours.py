"""The palette. A colour is a "#RRGGBB" string."""

CREAM = "#FFF6E5"
SUN = "#FFD04A"
ORANGE = "#FF9A4D"
CORAL = "#FF6B6B"
PINK = "#FF9EC4"
PLUM = "#9B7BE0"
SKY = "#6EC6F5"
SEA = "#2FB7B0"
LEAF = "#7CCB5E"
WOOD = "#D9995B"
MUD = "#8A5A3B"
INK = "#4A3548"
WHITE = "#FFFFFF"
BRIGHTS = (CORAL, ORANGE, SUN, LEAF, SEA, SKY, PLUM, PINK)
SKINS = {1: "#FFD9BC", 2: "#96603F", 3: "#F6CF9F", 4: "#CE9467"}
SHADE = "#7A4A7A"
SHADE_AMOUNT = 0.17


def channels(colour):
    digits = colour[1:] if len(colour) == 7 else "".join(digit * 2 for digit in colour[1:])
    return [int(digits[i:i + 2], 16) for i in (0, 2, 4)]


def mix(colour, other, amount):
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in zip(channels(colour), channels(other)))


def tint(colour, amount=0.6):
    """Paler, as backgrounds are."""
    return mix(colour, WHITE, amount)


def darker(colour, amount=SHADE_AMOUNT):
    return mix(colour, SHADE, amount)


def edge(colour):
    """The outline that goes with a fill. Fills darker than ink get a still darker one."""
    if sum(channels(colour)) < 1.3 * sum(channels(INK)):
        return mix(colour, "#1E1322", 0.6)
    return mix(colour, INK, 0.55)


def rgba(colour, alpha=1.0):
    """The four numbers that a particle file wants."""
    return [round(value / 255, 3) for value in channels(colour)] + [alpha]
