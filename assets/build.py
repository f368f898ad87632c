#!/usr/bin/python3
"""Builds every picture, sound and data file of the game into one flat folder."""

import argparse
import hashlib
import os
import sys
from pathlib import Path

from builder.output import Output

SOURCES = Path(__file__).resolve().parent


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    what = parser.add_mutually_exclusive_group(required=True)
    what.add_argument("folder", nargs="?", type=Path)
    what.add_argument("--preview", nargs="+", metavar=("OUT.png", "PATTERN"),
                      help="instead, make a contact sheet of the pictures whose name or module matches")
    parser.add_argument("--cell", type=int, default=300, help="the largest size of a picture on the contact sheet")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("ASSET_JOBS") or os.cpu_count()))
    return parser.parse_args()


def sources_stamp():
    files = sorted(path for path in SOURCES.rglob("*") if "__pycache__" not in path.parts and path.is_file())
    states = [(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in files]
    return hashlib.sha1(repr(states).encode()).hexdigest()


def main():
    options = parse_arguments()
    if options.folder:
        output, stamp = Output(options.folder), sources_stamp()
        if output.is_current(stamp):
            return

    # Imported late, so that a run with nothing to do stays quick.
    from builder import pipeline, preview
    from kit.catalogue import AssetError
    try:
        if options.preview:
            preview.contact_sheet(options.preview[0], options.preview[1:] or ["*"], options.cell, options.jobs)
        else:
            changed = output.update(pipeline.make_everything(options.jobs), stamp)
            print(f"assets: {changed} files changed")
    except AssetError as error:
        sys.exit(f"assets: {error}")


if __name__ == "__main__":
    # The work is already spread over processes.
    os.environ.update(OMP_NUM_THREADS="1", OPENBLAS_NUM_THREADS="1", RAYON_NUM_THREADS="1")
    main()
