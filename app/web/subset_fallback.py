#!/usr/bin/python3
"""Writes the fallback font with only the glyphs the page shows in it before any CJK face is fetched:
the characters of every language's own name (the language picker), in every string table.

Usage: subset_fallback.py L10N_FOLDER FONT OUT
"""
import json
import pathlib
import sys

from fontTools import subset


def main():
    folder, font, out = sys.argv[1:4]
    text = "".join(
        json.loads(table.read_text(encoding="utf-8"))["texts"].get("language.name", "")
        for table in sorted(pathlib.Path(folder).glob("*.json"))
    )
    options = subset.Options()
    options.layout_features = []
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(loaded)
    subset.save_font(loaded, out, options)


if __name__ == "__main__":
    main()
