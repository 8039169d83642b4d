#!/usr/bin/env python3
"""Lays out the letter supplies and words of the challenge's nine levels in content/Challenges.json.

Each level has three short words of the dragon's hoard. Its first board holds their letters, and its
refill pots carry them twice over, so a resting board offers each word in a fair share of rounds; the
gems in the consonant pot grow from a third to nearly half from the first level to the last. The
supplies follow from a fixed seed, so a rerun writes the same file. The gem targets are left for
`calibrate --write --part challenge`, which plays the levels and writes content/challenge-calibration.md.
Usage: tools/calibrate/design_challenge.py [content/Challenges.json]
"""
import json
import random
import sys

NAME = "The Wyrm's Hoard"
SHORT_NAME = "WW1"
WORDS = [
    ["gem", "gold", "coin"],
    ["ring", "cave", "ore"],
    ["ruby", "loot", "den"],
    ["jade", "tin", "orb"],
    ["opal", "lair", "egg"],
    ["claw", "fang", "tail"],
    ["wing", "fire", "ash"],
    ["iron", "seam", "mine"],
    ["hoard", "heap", "gilt"],
]
VOWELS = "AEIOU"
COMMON = "STRNL"


def spread(letters, gems, rng):
    """The letters in a seeded order with the gems set in at even steps."""
    letters = list(letters)
    rng.shuffle(letters)
    total = len(letters) + gems
    for g in range(gems):
        letters.insert(round(g * total / gems), "#")
    return "".join(letters)


def design(index, rng):
    t = index / (len(WORDS) - 1)
    words = WORDS[index]
    letters = "".join(words).upper()
    vowels = [c for c in letters if c in VOWELS]
    consonants = [c for c in letters if c not in VOWELS]
    board = list(letters)
    board += ["#"] * (2 + round(t))
    while len(board) < 16:
        board.append(rng.choice("EA" + COMMON))
    rng.shuffle(board)
    vowel_pot = (vowels * 2 + list("EA"))[:10]
    while len(vowel_pot) < 10:
        vowel_pot.append(rng.choice("EAIO"))
    pot = consonants * 3 + list(COMMON)
    share = 0.40 + 0.15 * t
    gems = round(len(pot) * share / (1 - share))
    return {
        "LevelNumber": index + 1,
        "BaseLetters": "".join(board[:16]),
        "BaseVowels": spread(vowel_pot, 0, rng),
        "BaseConsonants": spread(pot, gems, rng),
        "GemsTarget": 3,
        "ChallengeWords": ",".join(words),
    }


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "content/Challenges.json"
    rng = random.Random(20261222)
    levels = [design(i, rng) for i in range(len(WORDS))]
    distinct = {w for words in WORDS for w in words}
    challenge = {
        "challengename": NAME,
        "shortname": SHORT_NAME,
        "challengelevels": levels,
        "totalchallengewords": len(distinct),
    }
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(challenge, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
