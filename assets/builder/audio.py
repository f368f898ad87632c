"""Synthesises the sounds. A module of sounds is only imported when something that it is made from has changed."""

import importlib
import json
import re
from pathlib import Path

from .cache import SOURCES, cached

FOLDER = SOURCES / "sounds"


def _with_imported_siblings(source, found):
    found.add(source)
    imports = re.findall(r"^(?:from|import) (?:[^\n(]*\([^)]*\)|.*)", source.read_text(), re.MULTILINE)
    for word in re.findall(r"\w+", " ".join(imports)):
        sibling = FOLDER / f"{word}.py"
        if sibling not in found and sibling.exists():
            _with_imported_siblings(sibling, found)
    return found


def _ingredients(source):
    sources = _with_imported_siblings(source, set()).union(SOURCES.glob("kit/sound*.py"))
    return source.name, [path.read_text() for path in sorted(sources)]


def _table(source):
    return getattr(importlib.import_module(f"sounds.{source.stem}"), "SOUNDS", {})


def sounds():
    """Yields each sound's name and its module's file."""
    for source in sorted(FOLDER.glob("[!_]*.py")):
        names = cached(_ingredients(source), ".json", lambda path: path.write_text(json.dumps(list(_table(source)))))
        for name in json.loads(names.read_text()):
            yield name, source


def synthesise(name, source):
    return cached((name, _ingredients(source)), Path(name).suffix,
                  lambda path: importlib.import_module("kit.sound").write(path, _table(source)[name]()))
