#!/usr/bin/env python3
"""Plays every ordered pair of animals on every arena, computer against computer at Normal, and
writes the table of player 1's win rates and the median match lengths to RESULTS.md beside this
script.

Run from the repository root after building the game:

    python3 tools/balance/balance.py --game build/test/critter-arena --matches 100 --jobs 3

Each cell is one `critter-arena --simulate` run with its own fixed first seed, so the table is the
same on every run of the same build. Goals: every pair wins 40-60 % and the median match lasts
30-90 s.
"""
import argparse
import os
import re
import subprocess
import sys
import time

ARENAS = ["NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"]
ANIMALS = ["Rooster", "Monkey", "Sheep", "Tiger"]
WIN_LOW, WIN_HIGH = 40.0, 60.0
LENGTH_LOW, LENGTH_HIGH = 30.0, 90.0

SUMMARY = re.compile(
    r"summary: (\d+) matches on \S+, P1 \S+ against P2 \S+: P1 wins (\d+), P2 wins (\d+), "
    r"draws (\d+), median \d+ frames \(([\d.]+) s\)")


def cell_seed(arena, first, second):
    return 1 + 100000 * ARENAS.index(arena) + 10000 * ANIMALS.index(first) + 1000 * ANIMALS.index(second)


def play(game, arena, first, second, matches, jobs):
    command = [game, "--simulate", str(matches), "--level", arena, "--p1", first + ":Normal",
               "--p2", second + ":Normal", "--seed", str(cell_seed(arena, first, second)),
               "--jobs", str(jobs)]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    match = SUMMARY.search(out)
    if not match:
        sys.exit("no summary from: " + " ".join(command))
    played, p1, p2, draws, median = match.groups()
    played = int(played)
    return {"p1": int(p1) * 100.0 / played, "p2": int(p2) * 100.0 / played,
            "draws": int(draws), "median": float(median)}


def flagged(cell):
    return not (WIN_LOW <= cell["p1"] <= WIN_HIGH) or not (LENGTH_LOW <= cell["median"] <= LENGTH_HIGH)


def table(arena, cells):
    lines = ["### " + arena, "",
             "| P1 \\ P2 | " + " | ".join(ANIMALS) + " |",
             "|---|" + "---|" * len(ANIMALS)]
    for first in ANIMALS:
        row = []
        for second in ANIMALS:
            cell = cells[(arena, first, second)]
            text = "%.0f %% / %.0f s" % (cell["p1"], cell["median"])
            if cell["draws"]:
                text += " (%d draws)" % cell["draws"]
            row.append("**" + text + "**" if flagged(cell) else text)
        lines.append("| " + first + " | " + " | ".join(row) + " |")
    lines.append("")
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join("build", "test", "critter-arena"))
    parser.add_argument("--matches", type=int, default=100)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "RESULTS.md"))
    args = parser.parse_args()

    started = time.time()
    cells = {}
    for arena in ARENAS:
        for first in ANIMALS:
            for second in ANIMALS:
                cells[(arena, first, second)] = play(args.game, arena, first, second, args.matches, args.jobs)
                cell = cells[(arena, first, second)]
                print("%-15s %-7s %-7s P1 %5.1f %%  median %5.1f s" % (arena, first, second, cell["p1"], cell["median"]), flush=True)

    outside = sum(1 for cell in cells.values() if flagged(cell))
    lines = ["# Balance: computer against computer at Normal", "",
             "Made by `tools/balance/balance.py`; reproduce it from the repository root with a built game:", "",
             "    python3 tools/balance/balance.py --game build/test/critter-arena --matches %d --jobs %d" % (args.matches, args.jobs), "",
             "Each cell: player 1's share of %d matches won / the median match length (player 1 is the row, "
             "player 2 the column; a match undecided after five minutes is a draw and counts for neither). "
             "Cells outside the goals (%.0f-%.0f %% won, median %.0f-%.0f s) are in bold: %d of %d. "
             "With 100 matches a cell, a perfectly even pair still falls outside 40-60 %% about one "
             "time in twenty." % (
                 args.matches, WIN_LOW, WIN_HIGH, LENGTH_LOW, LENGTH_HIGH, outside, len(cells)), ""]
    for arena in ARENAS:
        lines += table(arena, cells)
    lines.append("Played in %.0f s of wall time." % (time.time() - started))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote", args.out)


if __name__ == "__main__":
    main()
