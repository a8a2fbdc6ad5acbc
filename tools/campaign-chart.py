#!/usr/bin/env python3
"""Draws the campaign runs of tools/campaign.sh: one SVG with, per seed, the
attempts of each stage (bars), the gems earned there and the tank levels owned
when it was won (lines), and a text summary of where each run ended and why."""
import json
import sys
from pathlib import Path

out = Path(sys.argv[1])
seeds = sys.argv[2:]
FPS = 30

runs = {}
for seed in seeds:
    report = json.loads((out / f"seed-{seed}.json").read_text())
    seconds = float((out / f"seed-{seed}.seconds").read_text() or 0)
    runs[seed] = (report, seconds)

W, H, PAD = 1000, 320, 50
colours = ["#d9822b", "#2b83d9", "#3aa35b", "#a33a8f"]
parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{(H + PAD) * len(runs) + PAD}" '
         'font-family="sans-serif" font-size="12">', '<rect width="100%" height="100%" fill="white"/>']
lines = []
for row, (seed, (report, seconds)) in enumerate(runs.items()):
    c = report["campaign"]
    stages = c["stages"]
    top = PAD + row * (H + PAD)
    most_attempts = max([s["attempts"] for s in stages] + [1])
    most_gems = max([s["gemsEarned"] + s["gemsFromMedals"] for s in stages] + [1])
    step = (W - 2 * PAD) / 50
    parts.append(f'<text x="{PAD}" y="{top - 10}" font-size="14">seed {seed}: '
                 f'{"won stage " + str(c["lastStage"]) if c["finished"] else "stopped"}; bars = attempts '
                 f'(max {most_attempts}), orange = gems earned (max {most_gems}), blue = tank levels owned at the first win (of 90)</text>')
    parts.append(f'<rect x="{PAD}" y="{top}" width="{W - 2 * PAD}" height="{H}" fill="none" stroke="#999"/>')
    for s in stages:
        x = PAD + (s["stage"] - 1) * step
        h = H * s["attempts"] / most_attempts
        fill = "#bbb" if s["won"] else "#e55"
        parts.append(f'<rect x="{x + 2:.1f}" y="{top + H - h:.1f}" width="{step - 4:.1f}" height="{h:.1f}" fill="{fill}"/>')
        if s["stage"] % 5 == 0 or s["stage"] == 1:
            parts.append(f'<text x="{x + step / 2:.1f}" y="{top + H + 14}" text-anchor="middle">{s["stage"]}</text>')
    def polyline(values, most, colour):
        pts = " ".join(f'{PAD + (s["stage"] - 0.5) * step:.1f},{top + H - H * v / most:.1f}'
                       for s, v in zip(stages, values) if v is not None)
        parts.append(f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="2"/>')
    polyline([s["gemsEarned"] + s["gemsFromMedals"] for s in stages], most_gems, colours[0])
    polyline([s["tankLevels"] if s["won"] else None for s in stages], 6 * 15, colours[1])

    battles = sum(s["attempts"] for s in stages)
    battle_hours = sum(s["battleFrames"] for s in stages) / FPS / 3600
    wait_hours = c["framesWaitingForEnergy"] / FPS / 3600
    won = [s["stage"] for s in stages if s["won"]]
    lines.append(f"seed {seed}: {'finished: won stage ' + str(c['lastStage']) if c['finished'] else 'stopped'}"
                 f" after {battles} battles ({battle_hours:.1f} battle hours, {wait_hours:.1f} hours waiting"
                 f" for energy), highest stage won {max(won) if won else 0}; {seconds:.0f} s to compute")
    if not c["finished"]:
        last = stages[-1]
        battles_there = [b for b in report["battles"] if b["stage"] == last["stage"]]
        kills = sum(b["kills"] for b in battles_there) / max(len(battles_there), 1)
        created = sum(b["enemiesCreated"] for b in battles_there) / max(len(battles_there), 1)
        lines.append(f"  stage {last['stage']}: {last['attempts']} attempts, none won in the last "
                     f"{c.get('lossesInARow', last['attempts'])}; per battle {kills:.0f} kills of {created:.0f}"
                     f" enemies; tank levels {c['levelsAtEnd']}, gold levels {c['goldLevelsAtEnd']},"
                     f" gems left {c['gemsAtEnd']}")
parts.append("</svg>")
(out / "campaign.svg").write_text("\n".join(parts) + "\n")
(out / "summary.txt").write_text("\n".join(lines) + "\n")
