#!/usr/bin/python3
"""Checks a built assets folder against what the game looks up in it, and measures its sounds.

Usage: check.py ASSETS_FOLDER. The names below are the game's side of the contract, written out here
rather than read from the build scripts, so that a slip in either shows.
"""

import json
import struct
import subprocess
import sys
import unittest
import wave
from pathlib import Path

import numpy as np

ASSETS = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else Path("build/debug/assets")

SUITS = ("Hearts", "Clubs", "Diamonds", "Spades")
SOUND_IDS = (
    "AutoSolve", "AutoSolveProcess", "DealCards", "DeckClick", "DeckReshuffle", "InterfaceClick", "MoveClick",
    "MoveFailed", "NoMoreMoves", "ReturnMove", "TapOnHint", "WinAnimation", "EndDance", "ShowStar",
    "FillProgressBar", "ShowStamp", "Applause", "MonthSuccess", "GiftBoxWhoosh", "OpenGiftBox", "GiftProgressBarFill",
)
CONTENT_FIELDS = {
    "CardFaces": "cardFaces",
    "CardBack": "backOfACard",
    "Background": "backgroundTemplate",
    "CardsWinAnimation": "cardsWinAnimation",
}
AUDIO_CLIPS = {
    "UI": ["interfaceClickClip"],
    "GameEffects": ["dealCardsClip", "deckClickClip", "deckReshuffleClip", "moveCardToSlotClip", "moveClickClip",
                    "moveFailClip", "moveReturnClip", "hintClickClip", "boxWhoosh", "openBox", "progressBarFill"],
    "GameCompletions": ["autoSolveClip", "autoSolveProcessClip", "winningClip", "losingClip"],
    "CalendarAnimations": ["showStarClip", "fillingProgressClip", "showStampClip", "applauseClip", "monthSuccessClip"],
    "EndDance": ["endDanceClip", "cardsToDeckAfterDanceClip"],
}
# Keys the game's code looks up by name; formats name the placeholders they must carry.
TEXT_KEYS = {
    "notifications.daily.title": (), "notifications.daily.body": (), "notifications.gift.title": (),
    "notifications.gift.body_1": ("{0}",), "notifications.gift.body_2": ("{0}",),
    "ui.game_screen.moves": ("{0}",), "ui.game_screen.score": ("{0}",), "ui.game_screen.time": ("{0}",),
    "ui.main_screen.buttons.continue": (), "ui.main_screen.buttons.new_deal": (),
    "ui.win_screen.statistics.new_record": (), "ui.win_screen.statistics.score": (), "ui.win_screen.statistics.time": (),
    "ui.no_more_moves.daily_description": (), "ui.no_more_moves.random_game_description": (),
    "ui.no_more_moves.buttons.continue": (), "ui.no_more_moves.buttons.new_game": (),
    "ui.no_more_moves.buttons.winning_game": (), "ui.gift_screen.got_5_hints": (),
    "ui.calendar_screen.buttons.play": (), "ui.calendar_screen.buttons.replay": (),
    "ui.calendar_rewarded.bronze_description": (), "ui.calendar_rewarded.silver_description": (),
    "ui.calendar_rewarded.gold_description": (),
    "ui.native.no_ads.no_ads_title": (), "ui.native.no_ads.no_internet_title": (),
}
TEXT_KEYS.update({f"ui.calendar_screen.month.{m}": () for m in range(1, 13)})
TEXT_KEYS.update({f"ui.tutorial_screen.steps_description_{s}": () for s in range(2, 8)})
# Pictures the screens are built from, beyond those the configuration names.
SCREEN_PICTURES = [
    "Brand/Quorendil", "Brand/Brindor", "Brand/AppIcon", "Brand/icon_small",
    "Cards/DropShadow", "Cards/FaceShadow", "Cards/Highlight", "Piles/Empty", "Piles/Foundation", "Piles/Highlight",
    "Stock/Repeat", "Stock/Closed", "Particles/Spark", "Particles/Firework",
    "UI/ButtonGold", "UI/ButtonGoldShine", "UI/ButtonPlain", "UI/ButtonRound", "UI/Panel", "UI/SwitchOn",
    "UI/SwitchOff", "UI/SwitchKnob", "UI/Tab", "UI/TabSelected", "UI/ProgressTrack", "UI/ProgressFillGold",
    "UI/ItemFrame", "UI/ItemFrameSelected", "UI/SelectedMark", "UI/RewardMark", "UI/Badge",
    "Calendar/Star", "Calendar/Picker", "Calendar/Future", "Calendar/Stamp", "Calendar/Shine", "Calendar/Light1",
    "Calendar/Light2", "Calendar/GoldenLight", "Calendar/SectionMarkLeft", "Calendar/SectionMarkDouble",
    "Gift/Box", "Gift/Cover", "Gift/Rays", "Gift/RewardHint",
] + [f"Particles/{s}" for s in SUITS] + [
    f"Icons/{name}" for name in (
        "Back", "Close", "Settings", "Undo", "Hint", "Customize", "Calendar", "Replay", "Video", "Lock", "Tick",
        "Heart", "ArrowLeft", "ArrowRight", "Music", "Sound", "Vibration", "Help", "Privacy", "Document", "Consent",
        "HowToPlay", "TabFaces", "TabBacks", "TabBackgrounds", "TabAnimations",
    )
] + [f"Trophies/{m:02d}.{level}" for m in range(1, 13) for level in range(4)]


def load(name):
    return json.loads((ASSETS / name).read_text())


def png_size(path):
    header = path.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    return struct.unpack(">II", header[16:24])


def read_wav(path):
    with wave.open(str(path)) as w:
        assert (w.getsampwidth(), w.getframerate()) == (2, 44100), f"{path}: not 16-bit 44.1 kHz"
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2").reshape(-1, w.getnchannels())
    return data.T / 32768.0


def read_ogg(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "2", "-"], check=True, capture_output=True).stdout
    return np.frombuffer(raw, "<i2").reshape(-1, 2).T / 32768.0


def db(x):
    return 20 * np.log10(max(x, 1e-9))


def loudness(x):
    """The level of the loudest 50 ms, in dB below full scale: what the ear compares between clips."""
    mono = x.mean(axis=0)
    window = 2205
    power = np.convolve(mono**2, np.ones(window) / window, mode="valid") if len(mono) > window else [np.mean(mono**2)]
    return db(np.sqrt(np.max(power)))


class Pictures(unittest.TestCase):
    def test_every_catalogued_picture_is_built_at_its_size(self):
        for name, entry in load("Pictures.json").items():
            with self.subTest(name):
                width, height = png_size(ASSETS / "Pictures" / f"{name}.png")
                sx, sy = width / entry["size"][0], height / entry["size"][1]
                self.assertIn(round(sx), (1, 2))
                self.assertAlmostEqual(sx, sy, delta=0.02)
                left, top, right, bottom = entry["border"]
                self.assertTrue(left + right <= entry["size"][0] and top + bottom <= entry["size"][1])

    def test_the_screens_pictures_exist(self):
        catalogue = load("Pictures.json")
        for name in SCREEN_PICTURES:
            with self.subTest(name):
                self.assertIn(name, catalogue)


class Customization(unittest.TestCase):
    def test_every_group_has_a_default_first_and_two_open_items(self):
        for group in CONTENT_FIELDS:
            for config in load(f"Resources/Customization/Configs/{group}.json")["configs"]:
                with self.subTest(group=group, config=config["configKey"]):
                    items = config["items"]
                    self.assertEqual(items[0]["itemKey"], "Default")
                    self.assertGreaterEqual(sum(i["itemConfig"]["isOpenedByDefault"] for i in items), 2)
                    keys = [i["itemKey"] for i in items]
                    self.assertEqual(len(keys), len(set(keys)))

    def test_background_offers_a_config_for_background_type(self):
        keys = [c["configKey"] for c in load("Resources/Customization/Configs/Background.json")["configs"]]
        self.assertEqual(keys[0], "Default")
        self.assertGreaterEqual(len(set(keys)), 2)

    def test_item_keys_other_than_default_differ_across_groups(self):
        # The groups share one folder of item files, named by key.
        seen = {}
        for group in CONTENT_FIELDS:
            for config in load(f"Resources/Customization/Configs/{group}.json")["configs"]:
                for item in config["items"]:
                    key = item["itemKey"]
                    if key != "Default":
                        self.assertIn(seen.setdefault(key, group), (group,), f"{key} is in {seen[key]} and {group}")

    def test_every_configured_item_has_a_preview_and_content(self):
        pictures = load("Pictures.json")
        for group, field in CONTENT_FIELDS.items():
            data = {d["itemKey"]: d["itemData"] for d in load(f"Resources/Customization/Content/{group}.json")["itemDatas"]}
            for config in load(f"Resources/Customization/Configs/{group}.json")["configs"]:
                for item in config["items"]:
                    key = item["itemKey"]
                    with self.subTest(group=group, key=key):
                        self.assertIn(data[key]["previewSprite"], pictures)
                        content = load(f"Resources/Content/{group}/{key}.asset.json")
                        self.assertIn(field, content)

    def test_every_face_style_names_all_52_faces(self):
        pictures = load("Pictures.json")
        for path in sorted((ASSETS / "Resources/Content/CardFaces").glob("*.asset.json")):
            sprites = json.loads(path.read_text())["cardFaces"]["sprites"]
            names = {sprite.rsplit("/", 1)[-1]: sprite for sprite in sprites}
            for suit in SUITS:
                for rank in range(1, 14):
                    with self.subTest(style=path.name, face=f"{suit}.{rank}"):
                        sprite = names[f"{suit}.{rank}"]
                        self.assertIn(sprite, pictures)
                        self.assertEqual(pictures[sprite]["size"], [150, 222])
            self.assertEqual(len(sprites), 52)

    def test_backs_and_backgrounds_name_built_pictures(self):
        pictures = load("Pictures.json")
        for path in sorted((ASSETS / "Resources/Content/CardBack").glob("*.asset.json")):
            self.assertIn(json.loads(path.read_text())["backOfACard"], pictures)
        for path in sorted((ASSETS / "Resources/Content/Background").glob("*.asset.json")):
            self.assertIn(json.loads(path.read_text())["backgroundTemplate"]["picture"], pictures)

    def test_win_animations_are_closed_paths_that_move(self):
        for path in sorted((ASSETS / "Resources/Content/CardsWinAnimation").glob("*.asset.json")):
            with self.subTest(path.name):
                animation = json.loads(path.read_text())["cardsWinAnimation"]
                points = np.array(animation["path"], dtype=float)
                self.assertGreaterEqual(len(points), 8)
                self.assertGreater(animation["speed"], 0)
                self.assertGreaterEqual(animation["loops"], 1)
                steps = np.linalg.norm(np.diff(np.vstack([points, points[:1]]), axis=0), axis=1)
                self.assertGreater(steps.min(), 0, "two path points in one place")
                # a card centred on the path stays on a table 1125 units wide and on a 16:9 screen's height
                self.assertLessEqual(np.abs(points[:, 0]).max(), 1125 / 2 - 75, "the path leaves the table")
                self.assertLessEqual(np.abs(points[:, 1]).max(), 700, "the path leaves the table")


class Configuration(unittest.TestCase):
    def test_gift_gives_five_hints(self):
        self.assertEqual(load("Resources/Gift Config.json")["data"]["gifts"], [{"giftType": 0, "amount": 5}])

    def test_level_config_passes_the_validity_test(self):
        data = load("Resources/DefaultData/LevelConfig.json")["data"]
        self.assertEqual(data["predefinedDeals"], [])
        self.assertEqual((data["range"]["start"], data["range"]["end"]), (1, 1_000_000))
        self.assertEqual(data["solvableDealInterval"], 3)
        seeds = data["solvableDealIds"]
        self.assertEqual(len(seeds), 1000)
        self.assertEqual(len(set(seeds)), 1000)
        self.assertTrue(all(isinstance(s, int) and 0 <= s < 2**31 for s in seeds))

    def test_web_settings_hold_every_field(self):
        fields = ["RegisterPushToken", "UserInfo", "PullConfigForAds", "PullConfigForRemote", "PullConfigForAnalytics",
                  "GDPR_ConfigForTCF2_0", "Dailies", "LevelConfig", "DevicePlatform", "GameIdentificator",
                  "ClientAppVersion", "DeviceType", "DevicePlatformAndroid", "DevicePlatformIOS", "DevicePlatformAmazon",
                  "GameIdentificatorValue", "DeviceTypePhone", "DeviceTypeTablet"]
        settings = load("Resources/WebSettings.json")
        for field in fields:
            with self.subTest(field):
                self.assertTrue(isinstance(settings[field], str) and settings[field])

    def test_consent_sequences_resolve_and_native_exists(self):
        texts = load("Texts/en.json")
        sequences = load("Resources/IDFA Config.json")["idfaSequences"]
        self.assertIn("native", [s["sequenceType"] for s in sequences])
        for sequence in sequences:
            for screen in sequence["sequence"]:
                self.assertTrue(texts.get(screen["title"]) and texts.get(screen["description"]), screen)

    def test_bundled_pages_exist(self):
        settings = load("Resources/AppSettings.json")
        for page in (settings["eulaPage"], settings["privacyPage"]):
            self.assertTrue((ASSETS / page).is_file(), page)
        self.assertIn("{0}", settings["legalNotice"])


class Texts(unittest.TestCase):
    def test_every_key_the_game_asks_for_has_a_text(self):
        texts = load("Texts/en.json")
        for key, placeholders in TEXT_KEYS.items():
            with self.subTest(key):
                self.assertTrue(texts.get(key, "").strip(), "missing or empty")
                for placeholder in placeholders:
                    self.assertIn(placeholder, texts[key])

    def test_no_text_shows_a_stray_placeholder_or_key(self):
        for key, text in load("Texts/en.json").items():
            with self.subTest(key):
                self.assertNotRegex(text, r"\{[1-9a-z]", "only {0} is ever filled in")
                self.assertNotRegex(text, r"^(ui|notifications)\.", "a text that reads as a key")


class Sounds(unittest.TestCase):
    def clips(self):
        config = load("Resources/AudioConfig.json")
        for group, clips in AUDIO_CLIPS.items():
            for clip in clips:
                value = config[group][clip]
                yield from ((f"{clip}[{i}]", v) for i, v in enumerate(value)) if isinstance(value, list) else [(clip, value)]

    def test_every_sound_id_and_clip_has_a_file(self):
        for sound in SOUND_IDS:
            with self.subTest(sound):
                self.assertTrue((ASSETS / "Sounds" / f"{sound}.wav").is_file())
        for clip, path in self.clips():
            with self.subTest(clip):
                self.assertTrue((ASSETS / path).is_file())
        self.assertGreaterEqual(len(load("Resources/AudioConfig.json")["GameEffects"]["moveCardToSlotClip"]), 10)

    def test_effects_are_even_unclipped_and_start_and_end_quietly(self):
        levels = {}
        for clip, path in self.clips():
            with self.subTest(clip):
                x = read_wav(ASSETS / path)
                self.assertLess(db(np.abs(x).max()), -0.5, "clips")
                self.assertLess(np.abs(x[:, [0, -1]]).max(), 0.002, "clicks at an end")
                levels[clip] = loudness(x)
        quiet, loud = min(levels, key=levels.get), max(levels, key=levels.get)
        self.assertLess(levels[loud] - levels[quiet], 8, f"{quiet} {levels[quiet]:.1f} dB against {loud} {levels[loud]:.1f} dB")
        self.assertTrue(-24 < levels[quiet] and levels[loud] < -12, levels)

    def test_music_is_a_calm_seamless_loop_of_a_minute_or_more(self):
        x = read_ogg(ASSETS / load("Resources/AudioConfig.json")["music"])
        self.assertGreaterEqual(x.shape[1] / 44100, 60)
        self.assertLess(db(np.abs(x).max()), -0.5)
        rms = db(np.sqrt(np.mean(x**2)))
        self.assertTrue(-27 < rms < -15, rms)
        # No seam: the level runs on across the loop's end, and the join is no bigger a step than the rest.
        second = 44100
        head, tail = db(np.sqrt(np.mean(x[:, :second] ** 2))), db(np.sqrt(np.mean(x[:, -second:] ** 2)))
        self.assertLess(abs(head - tail), 6)
        typical = np.percentile(np.abs(np.diff(x, axis=1)), 99.9)
        self.assertLess(np.abs(x[:, 0] - x[:, -1]).max(), typical)


if __name__ == "__main__":
    unittest.main(verbosity=1)
