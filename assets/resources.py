"""The configuration resources and content assets of the game, as JSON under Resources/."""

import json
from pathlib import Path

import catalogue
from art.cards import face_name
from art.previews import preview_name
from art.svg import SUITS
from audio.clips import LADDER

SOURCES = Path(__file__).resolve().parent

GIFT = {"data": {"gifts": [{"giftType": 0, "amount": 5}]}}  # giftType 0 is a hint

# The consent screens before the system's own prompt, one sequence per remote "IDFAPopupType".
IDFA = {
    "idfaSequences": [
        {"sequenceType": "native", "sequence": [{"title": "ui.native.idfa.native.title", "description": "ui.native.idfa.native.description"}]},
        {
            "sequenceType": "twoStep",
            "sequence": [
                {"title": "ui.native.idfa.two_step.title_1", "description": "ui.native.idfa.two_step.description_1"},
                {"title": "ui.native.idfa.two_step.title_2", "description": "ui.native.idfa.two_step.description_2"},
            ],
        },
        {"sequenceType": "none", "sequence": []},
    ]
}

WEB_SETTINGS = {
    "RegisterPushToken": "/push-token",
    "UserInfo": "/user-info",
    "PullConfigForAds": "/config/ads",
    "PullConfigForRemote": "/config/remote",
    "PullConfigForAnalytics": "/config/analytics",
    "GDPR_ConfigForTCF2_0": "/config/consent",
    "Dailies": "/dailies",
    "LevelConfig": "/level-config",
    "DevicePlatform": "X-Device-Platform",
    "GameIdentificator": "X-Game-Id",
    "ClientAppVersion": "X-Client-Version",
    "DeviceType": "X-Device-Type",
    "DevicePlatformAndroid": "android",
    "DevicePlatformIOS": "ios",
    "DevicePlatformAmazon": "amazon",
    "GameIdentificatorValue": "quorendil",
    "DeviceTypePhone": "phone",
    "DeviceTypeTablet": "tablet",
}

APP_SETTINGS = {
    "productName": "Quorendil Solitaire",
    "legalNotice": "\u00a9 {0} Brindor. All rights reserved.",
    "eulaPage": "Pages/terms.html",
    "privacyPage": "Pages/privacy.html",
}

AUDIO = {
    "UI": {"interfaceClickClip": "InterfaceClick"},
    "GameEffects": {
        "dealCardsClip": "DealCards",
        "deckClickClip": "DeckClick",
        "deckReshuffleClip": "DeckReshuffle",
        "moveCardToSlotClip": [f"Foundation.{i}" for i in range(len(LADDER))],
        "moveClickClip": "MoveClick",
        "moveFailClip": "MoveFailed",
        "moveReturnClip": "ReturnMove",
        "hintClickClip": "TapOnHint",
        "boxWhoosh": "GiftBoxWhoosh",
        "openBox": "OpenGiftBox",
        "progressBarFill": "GiftProgressBarFill",
    },
    "GameCompletions": {
        "autoSolveClip": "AutoSolve",
        "autoSolveProcessClip": "AutoSolveProcess",
        "winningClip": "WinAnimation",
        "losingClip": "NoMoreMoves",
    },
    "CalendarAnimations": {
        "showStarClip": "ShowStar",
        "fillingProgressClip": "FillProgressBar",
        "showStampClip": "ShowStamp",
        "applauseClip": "Applause",
        "monthSuccessClip": "MonthSuccess",
    },
    "EndDance": {"endDanceClip": "EndDance", "cardsToDeckAfterDanceClip": "CardsToDeck"},
}


def sound_file(name):
    return f"Sounds/{name}.wav"


def audio_config():
    def files(value):
        return [sound_file(v) for v in value] if isinstance(value, list) else sound_file(value)

    config = {group: {clip: files(value) for clip, value in clips.items()} for group, clips in AUDIO.items()}
    config["music"] = "Music/Table.ogg"
    return config


def level_config():
    lines = (SOURCES / "config" / "solvable-seeds.txt").read_text().splitlines()
    seeds = [int(line) for line in lines if line and not line.startswith("#")]
    data = {"predefinedDeals": [], "range": {"start": 1, "end": 1_000_000}, "solvableDealIds": seeds, "solvableDealInterval": 3}
    return {"data": data, "error": None}


def item_configs(items):
    return [{"itemKey": item.key, "itemConfig": {"isOpenedByDefault": item.open_by_default}} for item in items]


def customization_configs(group):
    if group == "Background":
        configs = [{"configKey": key, "items": item_configs(items)} for key, items in catalogue.BACKGROUND_CONFIGS.items()]
    else:
        configs = [{"configKey": "Default", "items": item_configs(catalogue.GROUPS[group])}]
    return {"configs": configs}


def customization_content(group):
    return {"itemDatas": [{"itemData": {"previewSprite": preview_name(group, item.key)}, "itemKey": item.key} for item in catalogue.GROUPS[group]]}


def content_asset(group, key):
    if group == "CardFaces":
        style = catalogue.FACE_STYLES[key]
        return {"cardFaces": {"sprites": [face_name(style, s, r) for s in SUITS for r in range(1, 14)]}}
    if group == "CardBack":
        return {"backOfACard": f"Backs/{key}"}
    if group == "Background":
        return {"backgroundTemplate": {"picture": f"Backgrounds/{key}", "fit": "cover"}}
    spec = catalogue.WIN_PATHS[key]
    path = [[round(x, 1), round(y, 1)] for x, y in spec["path"]]
    return {"cardsWinAnimation": {"type": "LinePathEndAnimation", "speed": spec["speed"], "loops": spec["loops"], "path": path}}


def all_resources():
    """Every resource as (path below Resources/, JSON value)."""
    yield "Gift Config.json", GIFT
    yield "IDFA Config.json", IDFA
    yield "WebSettings.json", WEB_SETTINGS
    yield "AppSettings.json", APP_SETTINGS
    yield "AudioConfig.json", audio_config()
    yield "DefaultData/LevelConfig.json", level_config()
    for group in catalogue.GROUPS:
        yield f"Customization/Configs/{group}.json", customization_configs(group)
        yield f"Customization/Content/{group}.json", customization_content(group)
        for item in catalogue.GROUPS[group]:
            yield f"Content/{group}/{item.key}.asset.json", content_asset(group, item.key)


def encode(value):
    return (json.dumps(value, indent=1, ensure_ascii=False) + "\n").encode()
