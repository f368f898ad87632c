"""Checks that the child's built pictures fit what the game does with them. Usage: test_child.py ASSET_FOLDER"""

import plistlib
import sys
import unittest
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image

FOLDER = Path(sys.argv[1])
CATALOGUE = ElementTree.parse(FOLDER / "imageData.xml")


def objects(*categories):
    return [item for category in categories for item in CATALOGUE.findall(f".//category[@id='{category}']/object")]


def opaque(name):
    return np.array(Image.open(FOLDER / name).convert("RGBA").getchannel("A")) > 128


def plist(name):
    return plistlib.loads((FOLDER / name).read_bytes())


class ChildTest(unittest.TestCase):
    def test_no_piece_is_cut_off_by_its_box(self):
        for name in [name for item in CATALOGUE.iter("object") for key, name in item.items() if key.startswith("file")]:
            pixels = opaque(name)
            self.assertFalse(pixels[[0, -1]].any() or pixels[:, [0, -1]].any(), name)

    def test_every_garment_can_go_through_the_laundry(self):
        icons = plist("Splotchly_Vestiti.plist")["frames"]
        self.assertEqual(len(objects(5, 6, 7)), 24)
        for name in [item.get("file1") for item in objects(5, 6, 7)]:
            self.assertIn(name, icons)
            self.assertTrue(opaque(name[:-4] + "_palla.png").any())
            self.assertFalse((opaque(name) & ~opaque(name[:-4] + "_stropicciata.png")).any(), f"{name} shows under its creases")

    def test_every_face_has_all_its_animations(self):
        dirty_teeth = plist("dentiSporchi_SheetAnimations.plist")["animations"]
        for base in [item.get("file1")[:-4] for item in objects(3)]:
            animations = plist(base.replace("espressione", "Espressioni") + "_SheetAnimations.plist")["animations"]
            self.assertEqual(set(animations), {f"{base}_{name}_{kind}" for kind in ("in", "out", "inout")
                                               for name in ("felice", "triste", "wow", "dentiPuliti", "dentiSporchi")})
            self.assertLessEqual({f"{base}_dentiSporchi_{kind}_denti" for kind in ("in", "out")}, set(dirty_teeth))

    def test_the_teeth_lie_where_brushing_counts(self):
        frame = plist("dentiSporchi.plist")["frames"]["dentiSporchi_2.png"]
        self.assertGreaterEqual(frame["trim"][1], 0.8 * frame["size"][1])


unittest.main(argv=sys.argv[:1])
