#!/usr/bin/env python3
"""The plug-in's requests at awkward moments, over a remote configuration where every value is wrong: a rating
asked for during the splash, another while the deal is dealt, two consent requests in a row, a second rating
request over an open one. Each request gets exactly one answer, the game keeps running, input is never left
locked, and while a view covers the table its clock stands still and it takes no touch."""

import json
import re
import sys
import tempfile
from pathlib import Path

from daily_support import Driver

# Every key of the remote table with a value of the wrong type, negative or enormous.
BAD_REMOTE = {
    "settingsMusicDefault": "loud", "settingsSoundsDefault": {}, "settingsVibrationDefault": [True],
    "customizationButtonLabel": "perhaps", "winScreenGift": 3.5, "onboardingDemonstration": "yes",
    "interstitialPleaseWaitDisplay": "maybe", "interstitialPleaseWaitTime": -3, "interstitialPleaseWaitAdTime": 1e12,
    "interstitialGamePlayProgress": "two", "interstitialGamePlayCooldown": -50, "numberOfRVDays": 99999999,
    "numberOfBoosterUndoRewarded": -9, "numberOfBoosterHintRewarded": 2147483647, "numberOfPossibleUndoInRow": -1,
    "numberOfBoosterUndoOnStart": "x", "numberOfBoosterHintOnStart": 1e300, "backgroundType": 12,
    "cardBackType": False, "IDFAPopupType": 7, "showNoMoreMovesPopupButton": None,
}
RATE = "native RateUs.ShowCustomPopup {}"
CONSENT = "native IDFA.ShowConsistentPopup {}"


def unlocked(drive, view, overlay=None):
    state = drive.state()
    assert not state["locked"] and state["view"] == view and state["overlay"] == overlay, state
    return state


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        work = Path(folder)
        (work / "config.json").write_text(json.dumps({"remoteConfig": BAD_REMOTE, "interstitial": "shown"}))
        log_path = work / "log.txt"
        with open(log_path, "w") as log:
            drive = Driver(program, work, "2026-03-28T09:00:00", log=log)
            # during the splash: the view waits over it and the back key answers it
            drive(RATE)
            drive("settle")
            unlocked(drive, "MainMenu", "RateUsNativeView")
            drive("back")
            drive("settle")
            unlocked(drive, "MainMenu")

            # while the deal is dealt, with an update as bad as the first one arriving too
            drive("tap playButton")
            drive("wait 0.2")
            drive(RATE)
            drive("native RemoteConfig.Update " + json.dumps({"variables": BAD_REMOTE}))
            drive("settle")
            covered = unlocked(drive, "Game", "RateUsNativeView")
            # under the view the clock stands and the table takes no touch
            drive("wait 30")
            drive("tap stock")
            drive("wait 1")
            state = unlocked(drive, "Game", "RateUsNativeView")
            assert state["game"]["time"] == covered["game"]["time"], (covered["game"], state["game"])
            assert state["game"]["score"] == covered["game"]["score"], (covered["game"], state["game"])
            assert state["piles"] == covered["piles"], state["piles"]
            drive("back")
            drive("settle")
            for _ in range(30):  # recycles with the in-game advert's settings gone wrong
                drive("tap stock")
                drive("wait 0.3")
            unlocked(drive, "Game")

            # a second consent request over the first: the first is answered as its view goes
            drive(CONSENT)
            drive(CONSENT)
            drive("settle")
            unlocked(drive, "Game", "IdfaCustomPopup")
            drive("back")
            drive("settle")
            unlocked(drive, "Game")

            # a second rating request over an open one keeps the player's rating for the second
            drive(RATE)
            drive(RATE)
            drive("settle")
            drive("tap heart3")
            drive("tap submitButton")
            drive("settle")
            state = drive.state()
            assert not state["locked"] and state["view"] == "Game", state
            drive("back")
            drive("settle")
            unlocked(drive, "Game")
            drive("native Notification.RequestAuthorization {}")
            drive.close()

        text = log_path.read_text()
        answers = re.findall(r'invoking native callback "answer" for "([^"]*)" with data: (.*)', text)
        ratings = [json.loads(data) for method, data in answers if method == "RateUs.ShowCustomPopup"]
        assert ratings == [{"rating": None, "leaveFeedback": False}] * 3 + [{"rating": 4, "leaveFeedback": False}], \
            ratings
        assert [method for method, _ in answers].count("IDFA.ShowConsistentPopup") == 2, answers
        assert ("Notification.RequestAuthorization", '{"granted":true}') in answers, answers
    print("ok")


if __name__ == "__main__":
    main()
