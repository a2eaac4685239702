"""The real game's memory in a real window, over many matches against the game's own bot or the server's.

    window_memory.py GLIMORA [MATCHES]

It runs its own X server, boots the game once to make a profile, marks the tutorial done and asks for games that the
client runs itself, then boots it again and plays: Play, the booster's Play, and random swipes until the game ends,
then on to the next. It prints where the resident memory goes at home and after each match, the peak, and the growth
from the first match to the last. MATCHES is 50 unless GLIMORA_MATCHES or the argument says otherwise; GLIMORA_CORES
names the processors for the game (taskset's list). The screen is a tall one of 1080 x 1920, where the window and all
that it draws are largest; GLIMORA_SCREEN names another, such as 1920x1080x24.

GLIMORA_RIVALS=named plays online instead, against the bots of a `glimora-server` of its own, the one beside GLIMORA,
whose bots all have a profile and a name in one of ten scripts: the names reach the game through the hub, as a
person's do, and the plates draw them with the fonts of their scripts. A round there allows 30 s, as it does for
everyone; GLIMORA_ROUND_SECONDS allows fewer, so that the random swipes, which seldom make a match, end a match sooner
(some 80 s with 8 against some 3 minutes) while every screen and effect of one is still shown.
"""

import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tests", "client", "main"))
import window_journey as window  # noqa: E402

# The logical points of the ways on, origin at the bottom left.
HOME_PLAY = (540, 360)
BOOSTER_PLAY = (284, 916)
# Where the game end's Continue and its New game overlap.
GAME_END_ONWARDS = (600, 235)
# What may come between a game's end and the next: the notification question's Later, the win streak's OK, the
# Continue or Claim of a reveal or of the wheel's reward, a new booster's Continue, and the ladder's Claim and Back
# (home's ladder bar, just below the streak's OK, opens the ladder).
INTERLUDES = [(369, 661), (537, 655), (540, 310), (540, 427), (729, 679), (400, 114)]
# The centre of the bottom left cell, and the distance between cells.
FIRST_CELL = (170, 244)
CELL = 123
BOARD_SIDE = 7
# How long a search and the versus before the board may take, at most.
SEARCH_SECONDS = 20
# A booster's game costs 10 gold.
GOLD = 100_000

GAME_STARTED = "Game is started."
GAME_FINISHED = "Interaction disabled on game finish."
EXPECTED_SERVER_ERRORS = ("ignoring switch attempt", "Auto snapshot config is null.")
STATUS_FIELDS = ("VmHWM", "VmRSS", "RssAnon", "RssFile", "RssShmem")
# As memory-benchmarks names the server's bots: ten scripts, Persian with its ZWNJ, and an emoji of joined characters.
NAMES_IN_TEN_SCRIPTS = ["Amélie Laurent", "Şükrü İğde", "می\u200cخواهم", "ليلى", "נועה", "क्षमा", "অর্পিতা", "ജയൻ", "สมชาย",
                        "김민지", "Ann👩\u200d💻"]
BOT_PICTURES = ["/pictures/cat.png", "/pictures/frog.png", "/pictures/owl.png", "/pictures/panda.png"]


def status_of(pid):
    """The status figures in megabytes."""
    figures = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in STATUS_FIELDS:
                figures[name] = int(value.split()[0]) / 1024
    return figures


def mappings_of(pid):
    """Resident megabytes by kind of mapping: each library, the heap, anonymous memory and shared memory."""
    kinds = {}
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            head = re.match(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \d+\s*(.*)$", line)
            if head:
                path = head.group(1)
                if not path:
                    name = "anonymous"
                elif path.startswith("/SYSV") or path.startswith("/dev/shm") or path.startswith("/memfd"):
                    name = "shared memory"
                elif path.startswith("["):
                    name = path
                else:
                    name = os.path.basename(path)
            elif line.startswith("Rss:"):
                kinds[name] = kinds.get(name, 0) + int(line.split()[1]) / 1024
    return kinds


def print_sample(title, pid):
    figures = status_of(pid)
    kinds = mappings_of(pid)
    print(f"{title} at {time.strftime('%H:%M:%S')}: " + ", ".join(f"{name} {value:.1f} MB" for name, value in figures.items()))
    largest = sorted(kinds.items(), key=lambda item: -item[1])[:8]
    print("    " + ", ".join(f"{name} {value:.1f}" for name, value in largest))
    return figures


def tap(display, window_id, size, point):
    x, y = window.on_screen(point, size)
    window.run(["env", f"DISPLAY={display}", "xdotool", "mousemove", "--window", window_id, str(x), str(y), "click", "1"])


def swipe(display, window_id, size, cell, step):
    start = window.on_screen((FIRST_CELL[0] + cell[0] * CELL, FIRST_CELL[1] + cell[1] * CELL), size)
    end = window.on_screen((FIRST_CELL[0] + (cell[0] + step[0]) * CELL, FIRST_CELL[1] + (cell[1] + step[1]) * CELL),
                           size)
    window.run(["env", f"DISPLAY={display}", "xdotool", "mousemove", "--window", window_id, *map(str, start),
                "mousedown", "1", "sleep", "0.05", "mousemove", "--window", window_id, *map(str, end), "sleep", "0.05",
                "mouseup", "1"])


def is_expected_error(line):
    """The server refuses a random swipe out of turn or after the last move, and a game of the client's own has no
    snapshot settings: both are logged as errors, and neither is a fault."""
    return line.startswith("Server-") and any(reason in line for reason in EXPECTED_SERVER_ERRORS)


def random_swap(chooser):
    """A neighbouring pair of cells, both on the board."""
    while True:
        cell = (chooser.randrange(BOARD_SIDE), chooser.randrange(BOARD_SIDE))
        step = chooser.choice([(1, 0), (-1, 0), (0, 1), (0, -1)])
        if 0 <= cell[0] + step[0] < BOARD_SIDE and 0 <= cell[1] + step[1] < BOARD_SIDE:
            return cell, step


class NamedBotsServer:
    """A server beside the game's own, started from a copy of its program whose catalog names every bot from
    `NAMES_IN_TEN_SCRIPTS`. The server finds its catalog beside its program, so the program is copied, not linked."""

    def __init__(self, program, scratch):
        build = os.path.dirname(program)
        self._folder = os.path.join(scratch, "named-bots")
        os.makedirs(os.path.join(self._folder, "assets", "server"))
        self._program = os.path.join(self._folder, "glimora-server")
        shutil.copy2(os.path.join(build, "glimora-server"), self._program)
        assets = os.path.realpath(os.path.join(build, "assets"))
        for entry in os.listdir(assets):
            if entry != "server":
                os.symlink(os.path.join(assets, entry), os.path.join(self._folder, "assets", entry))
        round_seconds = os.environ.get("GLIMORA_ROUND_SECONDS")
        written = {"bots.yaml", *(["matchmaking.yaml"] if round_seconds else [])}
        for entry in os.listdir(os.path.join(assets, "server")):
            if entry not in written:
                os.symlink(os.path.join(assets, "server", entry), os.path.join(self._folder, "assets", "server", entry))
        if round_seconds:
            with open(os.path.join(assets, "server", "matchmaking.yaml")) as original:
                matchmaking = re.sub(r"RoundTime: \d+", f"RoundTime: {int(round_seconds)}", original.read())
            with open(os.path.join(self._folder, "assets", "server", "matchmaking.yaml"), "w") as shortened:
                shortened.write(matchmaking)
        with open(os.path.join(self._folder, "assets", "server", "bots.yaml"), "w") as bots:
            bots.write("PercentWithProfile: 100\nTrophySpread: 30\n")
            bots.write(f"Names: {json.dumps(NAMES_IN_TEN_SCRIPTS, ensure_ascii=False)}\nPictures: {json.dumps(BOT_PICTURES)}\n")
        self.database = os.path.join(self._folder, "data", "server.db")
        self.process = None

    def start(self, profile):
        """Starts it on free ports, and names them in the profile's settings."""
        self.process = subprocess.Popen(
            [self._program, "--data", os.path.dirname(self.database), "--api-port", "0", "--hub-port", "0",
             "--end-with-input"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, start_new_session=True)
        listening = re.match(r"listening api=(\S+) hub=(\S+)", self.process.stdout.readline())
        if not listening:
            raise window.Failure("The server of named bots did not say where it listens.")
        os.makedirs(profile, exist_ok=True)
        with open(os.path.join(profile, "settings.yaml"), "w") as settings:
            settings.write(f'servers:\n  Prod: {{api: "{listening.group(1)}", hub: "{listening.group(2)}"}}\n')

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=30)


def make_profile(program, profile, display, scratch, cores, server=None):
    """Boots once on a fresh profile, then marks the tutorial done, asks for games that the client runs unless the
    rivals are the named server's, and gives the player gold enough for a booster in every match (games lost to a bot
    earn none). The named server's accounts are changed while it is stopped, since it keeps them in memory."""
    if server:
        server.start(profile)
    game = window.Game(program, profile, display, scratch, cores)
    try:
        if not game.wait_for([window.BOOT_FINISHED], 180):
            raise window.Failure("The first boot did not finish within 3 minutes.")
        window.close_window(display, window.find_window(display, 30))
        game.process.wait(timeout=60)
    finally:
        game.stop()
    preferences_file = os.path.join(profile, "preferences.json")
    with open(preferences_file) as file:
        preferences = json.load(file)
    preferences["Strings"]["TutorialStages"] = "[1,2,3]"
    preferences["Ints"].update(isTutorialMode=0, isSinglePlayerMode=0 if server else 1)
    with open(preferences_file, "w") as file:
        json.dump(preferences, file)
    if server:
        server.stop()
    with sqlite3.connect(server.database if server else os.path.join(profile, "server", "server.db")) as database:
        accounts = database.execute("SELECT id, account FROM accounts").fetchall()
        if len(accounts) != 1:
            raise window.Failure(f"The first boot left {len(accounts)} accounts on the local server, not one.")
        account_id, account = accounts[0]
        account = json.loads(account)
        account["Gold"] = GOLD
        database.execute("UPDATE accounts SET account = ? WHERE id = ?", (json.dumps(account), account_id))
    if server:
        server.start(profile)


def play_match(game, display, window_id, size, chooser):
    """From home or the game end into a match, and through it. Fails when either takes too long."""
    onwards = [GAME_END_ONWARDS, HOME_PLAY, BOOSTER_PLAY, *INTERLUDES]
    for attempt in range(60):
        point = onwards[attempt % len(onwards)]
        tap(display, window_id, size, point)
        # On a busy machine the search, the versus and the board's loading outlast the taps that follow, and the
        # ladder's Back lies where the search's Cancel is.
        if game.wait_for([GAME_STARTED], SEARCH_SECONDS if point == BOOSTER_PLAY else 1.5):
            break
    else:
        picture = os.path.abspath("window-memory-stuck.png")
        window.screenshot(display, window_id, picture)
        raise window.Failure(f"No way on led into a match: see {picture}.")
    deadline = window.deadline_of(600)
    while time.monotonic() < deadline:
        swipe(display, window_id, size, *random_swap(chooser))
        if game.wait_for([GAME_FINISHED], 0.6):
            return
    raise window.Failure("The match did not end within ten minutes.")


def measure(program, matches, display, scratch, cores, server=None):
    profile = os.path.join(scratch, "profile")
    make_profile(program, profile, display, scratch, cores, server)
    with window.Game(program, profile, display, scratch, cores).running() as game:
        if not game.wait_for([window.BOOT_FINISHED], 180):
            raise window.Failure("The game did not boot within 3 minutes.")
        window_id = window.find_window(display, 30)
        size = window.window_size(display, window_id)
        pid = game.process.pid
        time.sleep(5)
        print_sample("home", pid)
        chooser = random.Random(1)
        first = None
        for match in range(1, matches + 1):
            play_match(game, display, window_id, size, chooser)
            time.sleep(5)
            figures = print_sample(f"after match {match}", pid)
            first = first or figures
        last = print_sample(f"after the last of {matches} matches", pid)
        print(f"peak {last['VmHWM']:.1f} MB, growth from the first match to the last {last['VmRSS'] - first['VmRSS']:+.1f} MB")
        if errors := [line for line in game.log if "Error" in line and not is_expected_error(line)]:
            raise window.Failure("The game logged errors:\n" + "\n".join(errors[:20]))
        window.close_window(display, window_id)
        game.process.wait(timeout=60)


def main():
    program = os.path.abspath(sys.argv[1])
    matches = int(sys.argv[2]) if len(sys.argv) > 2 else int(os.environ.get("GLIMORA_MATCHES", "50"))
    server, display = window.start_x_server(os.environ.get("GLIMORA_SCREEN", "1080x1920x24"))
    scratch = tempfile.mkdtemp(prefix="glimora-window-memory-")
    bots = NamedBotsServer(program, scratch) if os.environ.get("GLIMORA_RIVALS") == "named" else None
    try:
        measure(program, matches, display, scratch, os.environ.get("GLIMORA_CORES"), bots)
    except window.Failure as failure:
        print(f"Failed: {failure}", file=sys.stderr)
        return 1
    finally:
        if bots:
            bots.stop()
        os.killpg(server.pid, signal.SIGTERM)
        server.wait(timeout=10)
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
