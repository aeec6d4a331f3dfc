#!/usr/bin/env python3
"""Cuts the few CJK glyphs the language chooser shows out of the packaged
Noto Sans CJK collection (SIL Open Font License), so that drawing one
language's name doesn't map and parse a 20 MB font collection:

    tools/make_language_name_fonts.py src/view/assets/assets/fonts

Needs python3-fonttools (Debian). Run it again when a language name in
LocalizationHelper::LANGUAGES_ARRAY changes to or from CJK script.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection
from fontTools.ttLib.ttCollection import TTCollection as Collection

SOURCE_DIR = "/usr/share/fonts/opentype/noto"
FACE = "Noto Sans CJK SC"
FAMILY = "Felt Language Names CJK"
TEXT = "中文"


def cut(collection, style):
    fonts = TTCollection(os.path.join(SOURCE_DIR, collection)).fonts
    font = next(f for f in fonts if f["name"].getDebugName(1) == FACE)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = False
    options.desubroutinize = True
    sub = subset.Subsetter(options)
    sub.populate(text=TEXT)
    sub.subset(font)
    # Its own family name: the installed family stays the one the app's texts use.
    names = font["name"]
    for rec in list(names.names):
        if rec.nameID in (1, 16):
            names.setName(FAMILY, rec.nameID, rec.platformID, rec.platEncID, rec.langID)
        elif rec.nameID in (4,):
            names.setName(FAMILY + " " + style, rec.nameID, rec.platformID, rec.platEncID, rec.langID)
        elif rec.nameID in (6,):
            names.setName((FAMILY + "-" + style).replace(" ", ""), rec.nameID, rec.platformID, rec.platEncID, rec.langID)
    return font


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else "src/view/assets/assets/fonts"
    os.makedirs(out_dir, exist_ok=True)
    # Both weights in one collection: the app registers it with one call, and
    # each registration makes every text lay itself out again.
    both = Collection()
    both.fonts = [cut("NotoSansCJK-Regular.ttc", "Regular"), cut("NotoSansCJK-Bold.ttc", "Bold")]
    both.save(os.path.join(out_dir, "LanguageNamesCJK.ttc"))


if __name__ == "__main__":
    main()
