"""Finds everything that there is to make, and makes it in parallel."""

import importlib
import multiprocessing
import zlib
from concurrent.futures import ProcessPoolExecutor
from functools import partial

from kit import catalogue
from kit.fonts import FONTS, RAISED, font_file, raised

from . import audio, images
from .cache import SOURCES, stored

_tasks = []


def _run_task(index):
    return _tasks[index]()


def in_parallel(tasks, jobs):
    """Turns {key: function} into {key: result}. The workers are forked, so the functions may be closures."""
    _tasks[:] = tasks.values()
    with ProcessPoolExecutor(jobs, multiprocessing.get_context("fork")) as pool:
        return dict(zip(tasks, pool.map(_run_task, range(len(tasks)))))


def load_pictures():
    for source in sorted((SOURCES / "pictures").rglob("*.py")):
        parts = source.relative_to(SOURCES).with_suffix("").parts
        importlib.import_module(".".join(part for part in parts if part != "__init__"))


def _copy(source):
    return stored(source.read_bytes())


def _generate(name, make):
    return stored(catalogue.encode(name, make()))


def _file_tasks():
    tasks = catalogue.Registry()
    for name, source in audio.sounds():
        tasks.add(name, partial(audio.synthesise, name, source))
    for name, picture in catalogue.FILES.items():
        tasks.add(name, partial(images.render_file, picture))
    for name, make in catalogue.DATA.items():
        tasks.add(name, partial(_generate, name, make))
    for name, stem in FONTS.items():
        if name in RAISED:
            tasks.add(name, partial(_generate, name, partial(raised, stem, RAISED[name])))
        else:
            tasks.add(name, partial(_copy, font_file(stem)))
    for source in sorted([*SOURCES.glob("data/**/*"), *SOURCES.glob("strings/*")]):
        if source.is_file():
            tasks.add(source.name, partial(_copy, source))
    return tasks


def _make_sheet(name, frames):
    """Returns the sheet's file, and its texture's name, file and size in points."""
    sheet = catalogue.SHEETS.get(name) or catalogue.Sheet(catalogue.texture_name(name))
    texture, size, layout = images.pack(name, frames, sheet.trim)
    content = sheet.describe(sheet.texture, size, layout) if sheet.describe else {"texture": sheet.texture, "frames": layout}
    density = frames[0][0].density
    return stored(catalogue.encode(name, content)), sheet.texture, texture, [pixels / density for pixels in size]


def make_everything(jobs):
    """Returns {name in the built folder: file in the cache}."""
    load_pictures()
    files = catalogue.Registry(in_parallel(_file_tasks(), jobs))
    sizes = {name: [picture.width, picture.height] for name, picture in catalogue.FILES.items()}

    rendered = in_parallel({name: partial(images.render, picture) for name, picture in catalogue.FRAMES.items()}, jobs)
    sheet_tasks = {name: partial(_make_sheet, name, [(catalogue.FRAMES[frame], rendered[frame]) for frame in frames])
                   for name, frames in catalogue.SHEET_FRAMES.items()}
    for name, (description, texture_name, texture, size) in in_parallel(sheet_tasks, jobs).items():
        files.add(name, description)
        files.add(texture_name, texture)
        sizes[texture_name] = size

    index = {name: [*size, zlib.crc32(files[name].read_bytes())] for name, size in sizes.items()}
    files.add("pictures.json", _generate("pictures.json", lambda: index))
    return files
