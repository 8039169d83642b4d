#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (fuzz/corpus/<target>/) from our content folder
(content/) and the tests' content (tests/data/). The protocol sessions that spell words are
recorded on the game itself: pass the built game (default build/release/src/app/wordwyrm).
Run from anywhere; the output is the same each time. Inputs named found-* are not written here:
they were kept from fuzzing runs, each one the input that showed a fault since mended."""

import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
SEPARATOR = "#####"
RESOURCES = ["Levels.json", "Dictionary.txt", "translations.json", "Challenges.json"]


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def content_input(parts, moves=b""):
    text = ("\n" + SEPARATOR + "\n").join(parts).encode()
    if moves:
        text += ("\n" + SEPARATOR + "\n").encode() + moves
    return text


def small_dictionary(levels, limit):
    """The built-in words that the given levels' letters can spell, up to `limit` of them."""
    letters = set()
    for level in levels:
        for field in ("BaseLetters", "BaseVowels", "BaseConsonants"):
            letters |= set(level.get(field, "").lower())
    words = [w for w in (ROOT / "content" / "Dictionary.txt").read_text().split(",") if w and set(w) <= letters]
    return ",".join(words[:limit])


# Moves: a start byte (which menu button), then drags (0-1: start cell, steps, directions), words
# the board offers (2: which), taps (3: which button), waits (4: frames), points (5), the wheel (6)
# and keys (7).
MOVES = {
    "level": bytes([0, 4, 60, 2, 0, 2, 3, 4, 30, 2, 1, 0, 1, 2, 5, 4, 4, 3, 1, 2, 2, 4, 40, 2, 7, 2, 9]),
    "endless": bytes([1, 4, 60, 2, 0, 4, 30, 2, 5, 1, 0, 5, 3, 1, 4, 7, 2, 10, 4, 60, 2, 2]),
    "challenge": bytes([2, 4, 60, 2, 0, 4, 20, 2, 1, 4, 20, 2, 2, 4, 20, 2, 3, 4, 90]),
    "levelselect": bytes([3, 0, 4, 60, 2, 0, 6, 128, 200, 100, 7, 5, 4, 30, 2, 1]),
    "menus": bytes([4, 5, 100, 200, 0, 6, 120, 90, 10, 3, 0, 4, 30]),
}


def content_corpus():
    real = {name: (ROOT / "content" / name).read_text() for name in RESOURCES}
    levels = json.loads(real["Levels.json"])["levelDetails"]
    first = levels[:3]
    gems = [levels[10], levels[20]]
    for kind, chosen in (("first-levels", first), ("gem-levels", gems)):
        parts = [json.dumps({"levelDetails": chosen}, indent=1), small_dictionary(chosen, 500),
                 real["translations.json"], real["Challenges.json"]]
        for moves_name in ("level", "endless", "challenge") if kind == "first-levels" else ("level",):
            write("content", f"builtin-{kind}-{moves_name}", content_input(parts, MOVES[moves_name]))
    tests = ROOT / "tests" / "data"
    for folder, name in ((tests / "content", "tests-content"), (tests / "checker" / "clean", "checker-clean"),
                         (tests / "checker" / "broken", "checker-broken")):
        parts = [(folder / r).read_text() if (folder / r).exists() else "" for r in RESOURCES]
        for moves_name in ("level", "challenge", "levelselect", "menus"):
            write("content", f"{name}-{moves_name}", content_input(parts, MOVES[moves_name]))
    write("content", "missing-files", content_input([real["translations.json"]]))


class Session:
    """A headless game with the fuzz targets' seed (1), its commands recorded as they are sent."""

    def __init__(self, game, data_dir):
        self.process = subprocess.Popen([game, "--headless", "--seed", "1", "--data-dir", data_dir],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        self.lines = []

    def send(self, command):
        line = json.dumps(command)
        self.lines.append(line)
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def close(self):
        self.process.stdin.close()
        self.process.wait()
        return "\n".join(self.lines) + "\n"


def words_on(board, words, prefixes):
    """Each word of the list that the resting board offers, with one path of cells."""
    cells = {(int(t["x"]), int(t["y"])): t["letter"] for t in board if not t["moving"] and t["y"] <= 3}
    found = {}

    def walk(path, text):
        if text in words and text not in found:
            found[text] = list(path)
        if text not in prefixes:
            return
        x, y = path[-1]
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nxt = (x + dx, y + dy)
                if nxt in cells and nxt not in path and cells[nxt] != "#":
                    walk(path + [nxt], text + cells[nxt].lower())

    for cell, letter in cells.items():
        if letter != "#":
            walk([cell], letter.lower())
    return sorted(found.items())


def play_words(session, count, words, prefixes, settle=0.6):
    """Spells up to `count` words that the board offers, longest first, letting it settle after each."""
    for _ in range(count):
        for _ in range(5):
            session.send({"cmd": "advance", "seconds": settle})
            board = session.send({"cmd": "state"}).get("board") or []
            if len(board) == 16 and not any(t["moving"] for t in board):
                break
        offered = sorted(words_on(board, words, prefixes), key=lambda item: -len(item[0]))
        if not offered:
            return
        path = offered[0][1]
        for i, (x, y) in enumerate(path):
            session.send({"cmd": "pointer", "action": "down" if i == 0 else "move", "cell": [x, y]})
        session.send({"cmd": "pointer", "action": "up", "cell": list(path[-1])})


def recorded_sessions(game):
    words = {w for w in (ROOT / "content" / "Dictionary.txt").read_text().split(",") if 3 <= len(w) <= 8}
    prefixes = {w[:i] for w in words for i in range(1, len(w))}
    state = {"cmd": "state"}
    with tempfile.TemporaryDirectory() as data:
        s = Session(game, data + "/level")
        s.send({"cmd": "advance", "seconds": 1.1})
        s.send({"cmd": "click", "handler": "StartGame"})
        s.send({"cmd": "advance", "seconds": 0.5})
        s.send({"cmd": "click", "handler": "CompleteTutorial"})
        play_words(s, 8, words, prefixes)
        s.send(state)
        s.send({"cmd": "advance", "seconds": 60})
        s.send(state)
        s.send({"cmd": "click", "handler": "PlayNextLevel"})
        s.send({"cmd": "advance", "seconds": 1})
        write("protocol", "level-words", s.close())

        s = Session(game, data + "/challenge")
        s.send({"cmd": "advance", "seconds": 1.1})
        s.send({"cmd": "click", "handler": "OpenChallenge"})
        s.send({"cmd": "advance", "seconds": 0.5})
        s.send({"cmd": "click", "handler": "StartLevel"})
        s.send({"cmd": "advance", "seconds": 0.5})
        play_words(s, 8, words, prefixes)
        s.send({"cmd": "advance", "seconds": 60})
        s.send(state)
        s.send({"cmd": "click", "handler": "QuitToMenu"})
        s.send({"cmd": "advance", "seconds": 0.5})
        s.send(state)
        write("protocol", "challenge-words", s.close())

        s = Session(game, data + "/endless")
        s.send({"cmd": "advance", "seconds": 1.1})
        s.send({"cmd": "click", "handler": "PlayEndlessMode"})
        s.send({"cmd": "advance", "seconds": 0.5})
        play_words(s, 8, words, prefixes)
        s.send({"cmd": "advance", "seconds": 60})
        s.send(state)
        s.send({"cmd": "click", "handler": "NextEndlessLevel"})
        s.send({"cmd": "advance", "seconds": 1})
        write("protocol", "endless-words", s.close())


def protocol_corpus():
    def session(*commands):
        return "\n".join(c if isinstance(c, str) else json.dumps(c) for c in commands) + "\n"

    advance = lambda s: {"cmd": "advance", "seconds": s}
    click = lambda h: {"cmd": "click", "handler": h}
    cell = lambda a, x, y: {"cmd": "pointer", "action": a, "cell": [x, y]}
    point = lambda a, x, y: {"cmd": "pointer", "action": a, "point": [x, y]}
    state = {"cmd": "state"}
    drag = [cell("down", 0, 0), cell("move", 1, 1), cell("move", 2, 1), cell("up", 2, 1)]
    write("protocol", "settings", session(advance(1), click("GoToSettings"), advance(0.1), state,
                                          click("ChangeSFXSetting"), click("AskResetHighscore"),
                                          click("ResetHighscore"), click("OpenFeedbackSurvey"),
                                          *[click("TapVersionLabel")] * 5, state, click("SetMaxHighscore"),
                                          state, click("ReturnToMenu"), {"cmd": "quit"}))
    write("protocol", "level", session(advance(1.1), click("StartGame"), advance(0.5), click("CompleteTutorial"),
                                       advance(1), state, *drag, advance(0.5), state, *drag[::-1], advance(45), state,
                                       click("PlayAgain"), advance(1), click("QuitToMenu")))
    write("protocol", "endless", session(advance(1.1), click("PlayEndlessMode"), advance(1), *drag, advance(50),
                                         state, click("NextEndlessLevel"), advance(1), state))
    write("protocol", "challenge", session(advance(1.1), click("OpenChallenge"), advance(0.5),
                                           click("ShowChallengeWordsPanel"), point("down", 540, 900),
                                           point("move", 540, 500), point("up", 540, 500),
                                           click("HideChallengeWordsPanel"), click("StartLevel"), advance(1),
                                           *drag, state, advance(50), click("ReplayLevel"), advance(1),
                                           click("QuitToMenu"), advance(0.5), click("ReturnToMenu")))
    write("protocol", "levelselect", session(advance(1.1), click("GoToLevelSelect"), advance(0.5),
                                             {"cmd": "wheel", "point": [540, 900], "notches": -3},
                                             {"cmd": "key", "key": "End"}, {"cmd": "key", "key": "PageUp"},
                                             advance(0.5), state, click("PlayThisLevel"), advance(1), state))
    write("protocol", "statistics", session(advance(1.1), click("OpenStatistics"), advance(0.2),
                                            point("down", 540, 1500), point("move", 540, 300),
                                            point("up", 540, 300), advance(1), state, click("ReturnToMainMenu")))
    write("protocol", "refusals", session("not json", "[1,2]", {"cmd": 3}, {"cmd": "fly"},
                                          {"cmd": "advance", "seconds": -1}, {"cmd": "advance", "seconds": 1e300},
                                          {"cmd": "pointer", "action": "down", "cell": [0, 0]},
                                          {"cmd": "pointer", "action": "sideways", "point": [1, 2]},
                                          {"cmd": "wheel", "point": [1, 2], "notches": 1e9},
                                          {"cmd": "key", "key": "Escape"}, '{"cmd":"advance","seconds":1e400}',
                                          state))


def store_corpus():
    def rows(*lines, moves=b""):
        """The rows, then the moves of the numbered, the challenge and the endless round."""
        text = b"\n".join(line if isinstance(line, bytes) else line.encode() for line in lines) + b"\n"
        return text + b"".join(b">" + round_moves + b"\n" for round_moves in (moves, bytes([0]) + moves, moves))

    challenge = json.loads((ROOT / "content" / "Challenges.json").read_text())
    short = challenge["shortname"]
    words = ",".join(level["ChallengeWords"].split(",")[0] for level in challenge["challengelevels"][:4])
    # Words the board offers (2), waits (4) and a stray drag (0), for each of the rounds played.
    drags = bytes([2, 0, 4, 20, 2, 1, 4, 20, 2, 2, 0, 1, 2, 5, 4, 0, 4, 20, 2, 3, 2, 4])
    all_words = sorted({w for level in challenge["challengelevels"] for w in level["ChallengeWords"].split(",") if w})
    write("store", "fresh", rows("i PlaySounds=1", moves=drags))
    write("store", "played", rows("s HighScores=120,340,95,0", "i PlaySounds=0", "i PlayMusic=1", "i HighScore=340",
                                  "s lettersFound=12,7,3,1,0,0", "i gemsFound=9", "s naughtyFound=bum:2,poo:1",
                                  "s AskedForReview=01/12/2026", f"s {short}=1,1,1", f"s {short}CWF={words}",
                                  moves=drags))
    write("store", "challenge-won", rows("s HighScores=" + ",".join(["300"] * 12), f"s {short}=" + ",".join(["1"] * 9),
                                         f"s badgesCollected={short}", "s lettersFound=40,30,20,10,5,1",
                                         moves=drags[::-1]))
    write("store", "rating-due", rows("s HighScores=" + ",".join(["200"] * 6), moves=bytes([3, 0, 3, 1, 3, 0]) + drags))
    write("store", "challenge-complete", rows("s HighScores=150,200", f"s {short}=" + ",".join(["1"] * 9),
                                              f"s {short}CWF=" + ",".join(all_words), moves=drags))
    write("store", "damaged", rows("s HighScores=12,x,-5,,99999999999", "x PlaySounds=7,yes", "r gemsFound=2.5e20",
                                   b"b lettersFound=\xff\xfe,3", b"s naughtyFound=\xc3(:1", "n PlayMusic=", "i HighScore=9999999999",
                                   "s AskedForReview=32/13/0000", f"s {short}=,,,,,,,,,,,,", f"s {short}CWF=,,",
                                   "s badgesCollected=,", moves=drags))


if __name__ == "__main__":
    game = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "release" / "src" / "app" / "wordwyrm")
    if not pathlib.Path(game).is_file():
        sys.exit(f"make_corpus.py: no game at {game}: build it (cmake --preset release && cmake --build build/release) "
                 "or pass its path")
    content_corpus()
    protocol_corpus()
    recorded_sessions(game)
    store_corpus()
