"""Runs the asset build on a small set of sources of its own."""

import json
import os
import plistlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

from PIL import Image

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ROOM = '''
from kit import *
def square(colour):
    return fill(rect(10, 20, 30, 10), colour)
picture("kept.jpg", 50, 40, density=2, args=[SUN])(square)
for name, colour in ("a.png", "#FF0000"), ("twin.png", "#FF0000"), ("b.png", "#0000FF"):
    picture(name, 50, 40, density=2, sheet="room.plist", args=[colour])(square)
animations("moves.plist", {"blink": dict(frames=["a.png", "b.png"], delay=0.1)})
'''


class BuildTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.out = root / "assets", root / "out"
        shutil.copytree(ASSETS, self.sources, ignore=shutil.ignore_patterns("pictures", "sounds", "data", "strings"))
        (self.sources / "pictures").mkdir()

    def build(self, room):
        (self.sources / "pictures" / "room.py").write_text(room)
        return subprocess.run([sys.executable, "-B", self.sources / "build.py", self.out, "--jobs", "2"],
                              capture_output=True, text=True, env=os.environ | {"ASSET_CACHE": ""})

    def test_frames_are_trimmed_shared_and_found_where_the_sheet_says(self):
        self.assertEqual(self.build(ROOM).stderr, "")
        sheet = plistlib.loads((self.out / "room.plist").read_bytes())
        texture, frames = Image.open(self.out / sheet["texture"]), sheet["frames"]
        self.assertEqual(frames["a.png"], frames["twin.png"])
        for name, colour in ("a.png", (255, 0, 0, 255)), ("b.png", (0, 0, 255, 255)):
            self.assertEqual((frames[name]["size"], frames[name]["trim"]), ([50, 40], [9.5, 19.5, 31, 11]))
            x, y, w, h = frames[name]["rect"]
            self.assertEqual(texture.crop((x + 1, y + 1, x + w - 1, y + h - 1)).getcolors(), [(60 * 20, colour)])
        index = json.loads((self.out / "pictures.json").read_text())
        self.assertEqual(index["kept.jpg"][2], zlib.crc32((self.out / "kept.jpg").read_bytes()))
        self.assertEqual({name: entry[:2] for name, entry in index.items()},
                         {"kept.jpg": [50, 40], "room.png": [texture.width / 2, texture.height / 2]})
        self.assertEqual(plistlib.loads((self.out / "moves.plist").read_bytes())["sheets"], ["room.plist"])

    def listed(self):
        """The list of files as {name: size}, after checking that it is whole and in the order of the names."""
        *lines, end = (self.out / "files.txt").read_text().splitlines()
        self.assertEqual(end, "end")
        names = [line.split(" ", 1)[1] for line in lines]
        self.assertEqual(names, sorted(names))
        return {line.split(" ", 1)[1]: int(line.split(" ", 1)[0]) for line in lines}

    def test_a_rebuild_touches_only_what_changed_and_lists_every_file(self):
        self.build(ROOM + 'picture("old.png", 8, 8, args=[SUN])(square)')
        written, texture = (self.out / "kept.jpg").stat().st_mtime_ns, (self.out / "room.png").read_bytes()
        sheet = (self.out / "room.plist").read_bytes()
        (self.out / "moves.plist").unlink()
        (self.out / "room.plist").write_bytes(sheet[:100])
        self.build(ROOM.replace("#0000FF", "#00FF00") + 'picture("new.png", 30, 30, args=[SUN])(square)')
        self.assertEqual((self.out / "kept.jpg").stat().st_mtime_ns, written)
        self.assertNotEqual((self.out / "room.png").read_bytes(), texture)
        self.assertTrue((self.out / "moves.plist").exists())
        self.assertFalse((self.out / "old.png").exists())
        self.assertEqual((self.out / "room.plist").read_bytes(), sheet)

        # Every other file that the game finds, but the build's own bookkeeping.
        built = {path.name: path.stat().st_size for path in self.out.iterdir()
                 if not path.name.startswith(".") and path.name != "files.txt"}
        self.assertEqual(self.listed(), built)
        self.assertIn("new.png", built)

    def test_mistakes_fail_the_build_by_name(self):
        for name, mistake in {
            "kept.jpg": 'picture("kept.jpg", 8, 8, args=[SUN])(square)',
            "room.png": 'picture("room.png", 8, 8, args=[SUN])(square)',
            "lost.png": 'animations("more.plist", {"x": dict(frames=["lost.png"], delay=1)})',
            "torn.png": 'picture("torn.png", 8, 8)(lambda: "<g>")',
            "files.txt": 'datafile("files.txt")(lambda: "")',
        }.items():
            with self.subTest(name):
                result = self.build(ROOM + mistake)
                self.assertEqual(result.returncode, 1)
                self.assertIn(name, result.stderr)


unittest.main(argv=sys.argv[:1])
