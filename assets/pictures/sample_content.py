"""What the stand-in content server serves. The game itself never reads a file whose name begins "sample_".

The server puts its own address in the place of {server}, and the build's banner code in the place of {bannerCode}.
"""

import io
import re
import zipfile
from functools import partial
from pathlib import Path
from xml.sax.saxutils import escape

from kit import *
from pictures.apps import APPS, DRAWINGS, TAGS, card, catalogue, icon, older_store, xml

CHECK = 1
ADVERTISED = APPS[:4]
PROMOTED = APPS[2]
LANGUAGES = ("en", "it", "fr", "de", "es", "pt-BR", "ru", "ja", "ko", "zh")

# The spreadsheet holds the game's own texts for the catalogue's tags and descriptions, and one that only it holds.
STRINGS = Path(__file__).parents[1] / "strings"
ONLINE_ONLY = {"sample_online_only": "From the content server"}


def texts_of(language):
    """The entries of the game's string table of that language."""
    lines = (STRINGS / f"Localized_{language.split('-')[0]}").read_text(encoding="utf-8").splitlines()
    return dict(entry.groups() for line in lines if (entry := re.fullmatch(r'"(.*)" = "(.*)";', line)))


# A downloaded picture has one pixel a point, so an ad is as large as the main page's placeholder.
PICTURES = {
    "ad": (partial(icon, rounding=0.1), (128,), ADVERTISED),
    **{kind: (draw, size, APPS) for kind, (draw, size) in DRAWINGS.items()},
    "promoLandscape": (card, (960, 640), [PROMOTED]),
    "promoPortrait": (card, (640, 900), [PROMOTED]),
}


def file_name(app, kind):
    return f"sample_{app.key}_{kind}.png"


def address(app, kind):
    return "{server}pictures/" + file_name(app, kind)


for kind, (draw, size, apps) in PICTURES.items():
    for app in apps:
        picture(file_name(app, kind), size[0], size[-1], density=1, args=(app, *size))(draw)

datafile("sample_getDataStore_json.php", args=(address, CHECK))(catalogue)
datafile("sample_getDataStore_xml.php", args=(address, CHECK))(older_store)


def configuration(newer_catalogue):
    return xml("listConfigRoot", dict(
        configRange="{bannerCode}", configPellwickPlusUI=int(newer_catalogue), configPellwickPlusDetailStore=1,
        enableCustomAmplitudeId=1, configTrackVolumeAmplitude=100, configTrackVolumeFirebase=100))


datafile("sample_getConfig_xml.php", args=[True])(configuration)
# For the older store, which a play script orders with "server answer *getConfig_xml.php older_getConfig_xml.php".
datafile("sample_older_getConfig_xml.php", args=[False])(configuration)


@datafile("sample_getAdv_xml.php")
def house_ads():
    ads = [("advItem", dict(id=i, name=app.package, img=address(app, "ad"), link_Android=app.link, displayTime=18))
           for i, app in enumerate(ADVERTISED, 1)]
    return xml("listAdvRoot", dict(check=CHECK, arrayAdv=ads))


@datafile("sample_getBanner_xml.php")
def promo_banners():
    item = dict(id=1, name=PROMOTED.package, imgLandscape=address(PROMOTED, "promoLandscape"),
                imgPortrait=address(PROMOTED, "promoPortrait"), link_Android=PROMOTED.link, repeatTime=72, exclusive=0, discount=0)
    return xml("listBannerRoot", dict(check=CHECK, arrayBanner=[("bannerItem", item)]))


def table(name, keys):
    """A sheet with a row for each key, and its text in each language."""
    tables = {language: texts_of(language) | ONLINE_ONLY for language in LANGUAGES}
    rows = [("key", *LANGUAGES)] + [(key, *[tables[language][key] for language in LANGUAGES]) for key in keys]
    cells = ["".join(f"<table:table-cell><text:p>{escape(cell)}</text:p></table:table-cell>" for cell in row) for row in rows]
    return f'<table:table table:name="{name}">' + "".join(f"<table:table-row>{row}</table:table-row>" for row in cells) + "</table:table>"


@datafile("sample_Localized_String_Online.ods")
def spreadsheet():
    media_type, prefix = "application/vnd.oasis.opendocument.spreadsheet", "urn:oasis:names:tc:opendocument:xmlns"
    namespaces = " ".join(f'xmlns:{name}="{prefix}:{name}:1.0"' for name in ("office", "table", "text"))
    keys = [*TAGS, *ONLINE_ONLY, *(f"{app.package}_descr" for app in APPS)]
    members = {
        "content.xml": f'<office:document-content {namespaces}><office:body><office:spreadsheet>{table("App Descriptions", keys)}'
                       f'{table("FAQ Descriptions", [])}</office:spreadsheet></office:body></office:document-content>',
        "META-INF/manifest.xml": f'<m:manifest xmlns:m="{prefix}:manifest:1.0"><m:file-entry m:full-path="/" m:media-type="{media_type}"/>'
                                 '<m:file-entry m:full-path="content.xml" m:media-type="text/xml"/></m:manifest>',
    }
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as ods:
        ods.writestr(zipfile.ZipInfo("mimetype"), media_type)
        for name, content in members.items():
            ods.writestr(zipfile.ZipInfo(name), content, zipfile.ZIP_DEFLATED)
    return archive.getvalue()
