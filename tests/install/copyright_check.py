#!/usr/bin/python3
"""Checks a Debian copyright file as a packager's tools read it: COPYRIGHT LICENSE.

The file must parse in the machine-readable format, every licence it names must have its text
in it, and the game's own files must be under the licence of LICENSE, word for word.
"""
import re
import sys

from debian import copyright


def words(text):
    return " ".join(text.replace("\n.\n", "\n").split())


def main(copyright_path, licence_path):
    with open(copyright_path, encoding="utf-8") as f:
        try:
            parsed = copyright.Copyright(f, strict=True)
        except (copyright.Error, ValueError) as error:
            sys.exit(f"FAILED: {copyright_path} is not in the machine-readable format: {error}")

    texts = {p.license.synopsis: p.license.text for p in parsed.all_license_paragraphs()}
    failures = []
    for paragraph in parsed.all_files_paragraphs():
        texts.setdefault(paragraph.license.synopsis, paragraph.license.text)
    for paragraph in parsed.all_files_paragraphs():
        for name in re.split(r"\s+(?:and|or)\s+", paragraph.license.synopsis):
            if not texts.get(name, "").strip():
                failures.append(f"the licence {name} of {' '.join(paragraph.files)} has no text")

    ours = next((p for p in parsed.all_files_paragraphs() if p.files == ("*",)), None)
    with open(licence_path, encoding="utf-8") as f:
        licence = f.read()
    if ours is None:
        failures.append("no Files: * paragraph for the game's own files")
    elif not words(texts[ours.license.synopsis]) in words(licence):
        failures.append(f"the game's files are under {ours.license.synopsis}, whose text is not that of LICENSE")

    for failure in failures:
        print("FAILED:", failure, file=sys.stderr)
    if failures:
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: copyright_check.py COPYRIGHT LICENSE")
    main(sys.argv[1], sys.argv[2])
