"""Runs glimora-sim, whose path is the first argument, as its users do."""

import json
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv.pop(1)
GAME = {"RandomSeed": 0, "RoundCount": 3, "MoveCount": 2, "RoundTime": 600, "BoardWidth": 7, "BoardHeight": 7,
        "GameMode": 0}
HAMMER = {"Tool": 1, "At": [2, 0]}


def run(*arguments):
    return subprocess.run([PROGRAM, *arguments], capture_output=True, text=True, check=False)


def replay(actions, boosters=(1, 4), charge=5, **game):
    with tempfile.NamedTemporaryFile("w", suffix=".json") as file:
        json.dump({"GameDefinition": GAME | game, "Boosters": boosters, "Charge": charge, "Actions": actions}, file)
        file.flush()
        return run("replay", file.name)


class CommandLine(unittest.TestCase):
    def snapshots(self, result):
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def test_replay_prints_the_start_and_a_line_for_every_action_even_a_refused_one(self):
        refused = [HAMMER, {"Swap": [[0, 0], [9, 9]]}, {"Booster": [0, 4]}]
        start, hammered, *rest, shuffled = self.snapshots(replay([HAMMER, *refused, {"Tool": 0}]))

        self.assertEqual([player["SelectedBoosterModel"]["BoosterType"] for player in start["Players"]], [1, 4])
        self.assertEqual((hammered["Players"][0]["Score"], hammered["Players"][0]["RemainingMove"]), (7, 1))
        self.assertEqual([snapshot["BoardState"] for snapshot in rest], [hammered["BoardState"]] * len(refused))
        self.assertNotEqual(shuffled["BoardState"], hammered["BoardState"])

    def test_replay_prints_after_the_next_turn_has_started_and_plays_for_its_player(self):
        _, changed, fired = self.snapshots(replay([HAMMER, {"Booster": [0, 4]}], charge=0, MoveCount=1))

        self.assertEqual((changed["TurnCount"], changed["IsTurnStarted"]), (2, True))
        self.assertEqual(changed["CurrentPlayerId"], changed["Players"][1]["UserId"])
        self.assertGreaterEqual(fired["Players"][1]["Score"], GAME["BoardWidth"])

    def test_replay_plays_every_mode_with_any_seed(self):
        for mode, seed, gifts in [(-1, -1, 0), (1, 2**31 - 1, 0), (2, -2**31, 3)]:
            start, _ = self.snapshots(replay([HAMMER], GameMode=mode, RandomSeed=seed, Rule=None))
            self.assertEqual(sum(piece["IsSpecialGift"] for piece in start["BoardState"]["Pieces"]), gifts)

    def test_bad_input_is_explained_and_nothing_is_played(self):
        actions = [{"Jump": [0, 0]}, {"Swap": [[0, 0]]}, {"Booster": [0]}, {"Tool": 7}, HAMMER | {"Booster": [0, 0]}, 3]
        results = [replay([HAMMER, action]) for action in actions]
        results += [replay([], boosters=[1]), replay([], BoardWidth=5), run("replay", __file__),
                    run("replay", "no-such-file"), run("soak", "--games", "0"), run()]
        for result in results:
            self.assertEqual((result.returncode, result.stdout), (2, ""), result.stderr)
            self.assertTrue(result.stderr)

    def test_soak_and_bench_print_one_line(self):
        self.assertEqual(run("soak", "--games", "2", "--seed", "-1").stdout,
                         "games=2 turns=12 resyncs=0 desyncs=0 errors=0\n")
        self.assertRegex(run("bench", "--games", "1").stdout,
                         r"^games=1 ticks=\d+ ns_per_tick=\d+ signature=[0-9a-f]{16}\n$")


unittest.main()
