#!/usr/bin/env python3
"""The calls the game makes to the publisher's plug-in, in order, through a whole session: launch, a new deal
and back to the menu, a deal played to a win, the next deal from the win window, back to the menu, a deal played
until no move is left and restarted from the no-more-moves window, back to the menu, and quit.
The bridge writes every call to the debug log; the stand-in answers them as its configuration says."""

import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from no_more_moves_journey_test import MOVES as STUCK_MOVES, touches

DATA = Path(__file__).resolve().parent.parent / "data"
SEED = 5
STUCK_SEED = 56  # the deal whose worked line leaves no useful move; the menu's field still holds the 5


def winning_moves(seed):
    """The driver commands of the moves that turn every column card of the seed up."""
    for line in (DATA / "winnable.txt").read_text().splitlines():
        if line.startswith(f"{seed} |"):
            commands = []
            for move in line.split("|")[1].split():
                if move.startswith("S"):
                    commands += ["tap stock", "wait 0.3"] * int(move[1:] or 1)
                else:
                    card, pile = move.split(">")
                    commands += [f"drag {card} {pile}", "wait 0.6"]
            return commands
    raise AssertionError(f"no moves for seed {seed}")


def short(method, data):
    """A call as the test compares it: the operation, and the field that tells its use apart."""
    payload = json.loads(data) if data.startswith("{") else {}
    for field in ("position", "screen", "name", "spot", "popup"):
        if field in payload:
            extra = payload.get("clientReason")
            return f"{method} {payload[field]}" + (f" {extra}" if extra else "")
    if "userProperties" in payload:
        return f"{method} " + ",".join(payload["userProperties"])
    return method


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text(json.dumps({"interstitial": "shown"}))
        commands = (["settle", "tap playButton", "settle", "tap backToMenuButton", "settle",
                     "tap levelInput", f"type {SEED}", "tap startCustomLevelButton", "settle"]
                    + winning_moves(SEED)
                    + ["tap autoSolveButton", "settle", "state", "tap newGameButton", "settle",
                       "tap backToMenuButton", "settle"]
                    + ["tap levelInput", f"type {STUCK_SEED}", "tap startCustomLevelButton",
                       "settle"]
                    + list(touches(STUCK_MOVES))
                    + ["settle", "tap hintButton", "settle", "state", "tap replayButton", "settle", "state",
                       "tap backToMenuButton", "settle", "state"])
        result = subprocess.run(
            [program, "--data-dir", str(work / "data"), "--config", str(work / "config.json"),
             "--now", "2026-03-28T09:00:00", "--screen", "540x960"],
            input="".join(c + "\n" for c in commands), capture_output=True, text=True, timeout=600,
            env=dict(os.environ, QUORENDIL_LOG="debug"))
        assert result.returncode == 0, f"exit code {result.returncode}: {result.stderr[-2000:]}"
        answers = [json.loads(line[2:]) for line in result.stdout.splitlines() if line.startswith("= ")]
        assert len(answers) == len(commands), result.stdout[-2000:]
        for command, answer in zip(commands, answers):
            assert answer["ok"], f"{command}: {answer}"
        won, stuck, replayed, menu = (answers[i] for i, command in enumerate(commands) if command == "state")
        assert won["windows"] == ["WinWindow"], won
        assert stuck["windows"] == ["NoMoreMovesWindow"], stuck
        assert replayed["windows"] == [] and replayed["game"]["seed"] == STUCK_SEED, replayed
        assert replayed["game"]["steps"] == 0, replayed["game"]
        assert menu["view"] == "MainMenu" and not menu["locked"], menu

        calls = [short(method, data) for method, data in
                 re.findall(r'calling native method "([^"]*)" with data: (.*)', result.stderr)]
        started = ["Ads.ShowBanner", "Analytics.UpdateUserProperties Deals_Started", "Analytics.ScreenOpened Game",
                   "Analytics.SendEvent Game_Deal_Started", "Game.ReportStart"]
        back_to_menu = ["Game.ReportPause", "Ads.ShowInterstitial gameExitRegular", "Ads.ShowBanner",
                        "Analytics.ScreenOpened Main"]
        expected = (
            # launch: the backend's two loads (level configuration, daily list) each ask for its domain, the
            # settings for the device's facts; the first launch books the tutorial as skipped
            ["App.Launch", "Network.GetBaseDomain", "Network.GetBaseDomain", "App.GetAppInfo", "App.GetGDID", "GDPR.IsConsentRequired",
             "Support.IsHelpCenterAvailable",
             "Analytics.UpdateUserProperties " + ",".join(
                 ["Deals_Started", "Deals_Completed", "DealsWinning_Started", "DealsWinning_Completed", "Hints_Used",
                  "Undo_Used", "BronzeTrophy_Received", "SilverTrophy_Received", "GoldTrophy_Received",
                  "Background_Music", "RVCustomization_Received"]),
             "Ads.GetBannerHeight", "Analytics.SendEvent Tutorial_Skipped", "Ads.ShowBanner",
             "Analytics.ScreenOpened Main"]
            # a new deal from the menu: the interstitial before the deal, through the please-wait road; an
            # installation's first new deal is one of the configuration's solvable deals
            + ["Ads.ShowInterstitial gameStartRegular"] + started[:1]
            + ["Analytics.UpdateUserProperties DealsWinning_Started"] + started[1:] + back_to_menu
            # a deal by its number asks for no interstitial; five recycles, with the in-game adverts off
            + started
            + ["Ads.LogInterstitialClientSkipped gamePlayRegular Deck_Attempt_Off"] * 5
            # the win: counters, the result record (no backend here), the report, the rating spot asked, and the
            # interstitial as the window shows
            + ["Analytics.UpdateUserProperties Deals_Completed", "Network.GetBaseDomain",
               "Analytics.SendEvent Game_Deal_Finished",
               "Game.ReportComplete", "RateUs.CanShowPopup levelComplete", "Ads.ShowInterstitial gameEndRegular",
               "Analytics.ScreenOpened Win"]
            # the next deal from the win window
            + ["Ads.ShowInterstitial gameStartRegular", "Ads.ShowBanner"] + started + back_to_menu
            # a deal played until no move is left: three recycles, then the hint finds nothing and opens the window
            + started
            + ["Ads.LogInterstitialClientSkipped gamePlayRegular Deck_Attempt_Off"] * 3
            + ["Analytics.PopupOpened NoMoreMoves"]
            # the restart: the lost deal's result and report, the window's close, the interstitial, the same deal
            + ["Network.GetBaseDomain", "Analytics.SendEvent Game_Deal_Finished", "Game.ReportComplete",
               "Ads.ShowBanner", "Ads.ShowBanner", "Ads.ShowInterstitial gameRestartRegular",
               "Analytics.SendEvent Game_Deal_Restarted"]
            + started + back_to_menu)
        assert calls == expected, "\n".join(
            f"{'  ' if i < len(expected) and c == expected[i] else '≠ '}{c}" for i, c in enumerate(calls)) + \
            f"\nexpected:\n" + "\n".join(expected)
    print("ok")


if __name__ == "__main__":
    main()
