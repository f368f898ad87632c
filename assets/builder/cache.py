"""Results kept under the hash of what they were made from. Several builds may share the folder at once."""

import hashlib
import os
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
FOLDER = Path(os.environ.get("ASSET_CACHE") or SOURCES.parent / ".cache" / "assets")


def cached(ingredients, suffix, make):
    """The file for these ingredients; make(path) writes it if it is not there yet."""
    digest = hashlib.sha1(ingredients if isinstance(ingredients, bytes) else repr(ingredients).encode()).hexdigest()
    path = FOLDER / (digest + suffix)
    if not path.exists():
        FOLDER.mkdir(parents=True, exist_ok=True)
        partial = FOLDER / f"{digest}.{os.getpid()}{suffix}"
        make(partial)
        partial.replace(path)
    return path


def stored(content):
    return cached(content, ".data", lambda path: path.write_bytes(content))
