"""A labelled contact sheet, for looking at pictures without running the game."""

from fnmatch import fnmatch
from functools import partial

from PIL import Image, ImageDraw, ImageFont

from kit import catalogue
from kit.fonts import font_file

from . import images
from .pipeline import in_parallel, load_pictures

WIDTH = 1800
GAP = 10
LABEL_HEIGHT = 18
PAPER, BOX, TEXT = "#F4F1EC", "#D5DEE4", "#4A3548"


def _matches(picture, patterns):
    module = picture.draw.func.__module__.split(".")[1:]
    return any(fnmatch(picture.name, pattern) or pattern in module for pattern in patterns)


def _card(picture, cell, font):
    scale = min(cell / max(picture.width, picture.height), max(picture.density, 1))
    size = max(1, round(picture.width * scale)), max(1, round(picture.height * scale))
    image = Image.open(images.render(picture)).convert("RGBA").resize(size, Image.LANCZOS)
    card = Image.new("RGBA", (max(size[0], round(font.getlength(picture.name))), size[1] + LABEL_HEIGHT), PAPER)
    card.paste(BOX, (0, 0, *size))
    card.alpha_composite(image)
    ImageDraw.Draw(card).text((0, size[1] + 1), picture.name, TEXT, font)
    return card


def contact_sheet(path, patterns, cell, jobs):
    load_pictures()
    font = ImageFont.truetype(str(font_file("Cabin-Regular")), 13)
    tasks = {name: partial(_card, picture, cell, font)
             for name, picture in (catalogue.FRAMES | catalogue.FILES).items() if _matches(picture, patterns)}
    if not tasks:
        raise catalogue.AssetError("no picture matches " + " ".join(patterns))
    cards = in_parallel(tasks, jobs)
    size, corners = images.shelve({name: card.size for name, card in cards.items()}, WIDTH, GAP)
    page = Image.new("RGB", size, PAPER)
    for name, card in cards.items():
        page.paste(card, corners[name])
    page.save(path)
