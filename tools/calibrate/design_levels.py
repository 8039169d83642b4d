#!/usr/bin/env python3
"""Lays out the letter supplies, gem ranges and tutorials of the numbered levels in content/Levels.json.

The first twelve levels are kept as they are written; the levels after them follow a progression drawn
with a fixed seed, so a rerun writes the same file. The star thresholds are left for `calibrate --write`.
Usage: tools/calibrate/design_levels.py [content/Levels.json] [count]
"""
import json
import random
import sys

KEPT = 12
COMMON = "RRSSTTNNLLDDCMPHGBF"
RARE = "KWYVJXZQ"  # in the order they become common enough to appear
VOWELS = "EEAAIOOUEAIO"
LATER_TUTORIALS = {
    30: "The gems are richer from here on: every gem is worth at least 50 points.+"
        "Line up three or more of them to collect them all at once!",
}


def gem_range(index):
    if index < 30:
        return "1,3"
    if index < 48:
        return "2,3"
    return "3,3"


def design(index, count, rng):
    t = (index - KEPT) / max(1, count - 1 - KEPT)
    rare = RARE[: 3 + round(5 * t)]
    gems = 3 + round(3 * t)
    hard = 1 + round(2 * t)
    vowels = "".join(rng.sample(VOWELS, 10 - round(2 * t)))
    board = list(rng.sample("EAIOEAU", 6 - round(t))) + rng.sample(COMMON, 9 - hard + round(t))
    board += rng.sample(rare, hard) + ["#"] * (1 if index % 3 == 0 else 0)
    board = board[:16]
    while len(board) < 16:
        board.append(rng.choice(COMMON))
    rng.shuffle(board)
    pool = list(COMMON) + rng.sample(rare, min(len(rare), 2 + round(3 * t))) + ["#"] * gems
    rng.shuffle(pool)
    return {
        "LevelNumber": index,
        "HighScore": 0,
        "BaseLetters": "".join(board),
        "BaseVowels": vowels,
        "BaseConsonants": "".join(pool),
        "StarOne": 0,
        "StarTwo": 0,
        "StarThree": 0,
        "TutorialText": LATER_TUTORIALS.get(index, ""),
        "GemRange": gem_range(index),
    }


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "content/Levels.json"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    with open(path, encoding="utf-8") as f:
        levels = json.load(f)["levelDetails"][:KEPT]
    rng = random.Random(20260601)
    levels += [design(i, count, rng) for i in range(KEPT, count)]
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps({"levelDetails": levels}, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
