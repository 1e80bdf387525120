/*
 * Makes up the plug-in's side of random play from the generator the caller passes in, so the calls
 * follow from that generator's state. Request and RemoteUpdate just build a Call;
 * Monkey::CallFromPlugIn delivers it and reads its damaged flag to decide whether the error the
 * game logs is to be forgotten. VaryAdAnswers sends nothing and writes into the configuration it
 * is given.
 */
#include "app/MonkeyPlugIn.h"

#include <array>
#include <limits>
#include <string_view>

namespace app
{

namespace
{

using Json = nlohmann::ordered_json;

/// The remote keys that the game reads.
constexpr std::array<std::string_view, 20> RemoteKeys{
    "backgroundType",
    "cardBackType",
    "customizationButtonLabel",
    "interstitialGamePlayCooldown",
    "interstitialGamePlayProgress",
    "interstitialPleaseWaitAdTime",
    "interstitialPleaseWaitDisplay",
    "interstitialPleaseWaitTime",
    "numberOfBoosterHintOnStart",
    "numberOfBoosterHintRewarded",
    "numberOfBoosterUndoOnStart",
    "numberOfBoosterUndoRewarded",
    "numberOfPossibleUndoInRow",
    "numberOfRVDays",
    "onboardingDemonstration",
    "settingsMusicDefault",
    "settingsSoundsDefault",
    "settingsVibrationDefault",
    "showNoMoreMovesPopupButton",
    "winScreenGift",
};

// Both bounds of the distribution are inclusive, hence Size - 1; an empty array would wrap that
// bound round. The result refers into the array, which must outlive it.
template <typename Item, std::size_t Size>
const Item& Any(std::mt19937_64& random, const std::array<Item, Size>& items)
{
    return items[std::uniform_int_distribution<std::size_t>(0, Size - 1)(random)];
}

// Both ends can come up, so 0 to 19 has twenty outcomes; low must not exceed high.
int Between(std::mt19937_64& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

} // namespace

MonkeyPlugIn::Call MonkeyPlugIn::Request(std::mt19937_64& random)
{
    // The damaged flag marks data that cannot be decoded, such as a number where popupType takes a
    // word. The unknown operation at the end carries well-formed data and stays unflagged, so an
    // error logged for it would be kept.
    static const std::array<Call, 7> requests{{
        {"IDFA.ShowConsistentPopup", R"({"popupType":"native"})", "IDFA.ConsentScreensDone"},
        {"IDFA.ShowConsistentPopup", R"({"popupType":"revise"})", "IDFA.ConsentScreensDone"},
        {"IDFA.ShowConsistentPopup", R"({"popupType":7})", "IDFA.ConsentScreensDone", true},
        {"Notification.RequestAuthorization", "", "Notification.AuthorizationResult"},
        {"RateUs.ShowCustomPopup", "", "RateUs.CustomPopupResult"},
        {"RateUs.ShowCustomPopup", "{not json", "RateUs.CustomPopupResult", true},
        {"Game.NoSuchOperation", "{}", "answer"},
    }};
    return Any(random, requests);
}

MonkeyPlugIn::Call MonkeyPlugIn::RemoteUpdate(std::mt19937_64& random)
{
    Json variables = Json::object();
    // Keys are drawn with repetition and a repeated one overwrites its earlier value: three draws
    // that hit one key twice leave two entries.
    for (int i = Between(random, 1, 6); i > 0; --i)
        variables[std::string(Any(random, RemoteKeys))] = RemoteValue(random);
    Json data{{"variables", variables}};
    // Three outcomes in twenty replace the drawn variables. The empty object still decodes and is
    // not flagged, unlike the list and the bare string.
    switch (Between(random, 0, 19))
    {
    case 0: return {"RemoteConfig.Update", "{}", ""};
    case 1: return {"RemoteConfig.Update", R"({"variables":[1,2]})", "", true};
    case 2: return {"RemoteConfig.Update", R"("variables")", "", true};
    default: return {"RemoteConfig.Update", data.dump(), ""};
    }
}

/// A value of any shape: a fitting one mostly, else the wrong type, negative, enormous or empty.
Json MonkeyPlugIn::RemoteValue(std::mt19937_64& random)
{
    switch (Between(random, 0, 9))
    {
    case 0: return Between(random, 0, 1) == 1;
    case 1: return Between(random, 0, 10);
    case 2: return std::to_string(Between(random, 0, 10));
    // These are words in a string, to try the reading of text as a switch; case 0 gives real
    // booleans.
    case 3: return Between(random, 0, 1) == 1 ? "true" : "false";
    case 4: return -Between(random, 1, 1000);
    // Too large for a 32-bit integer, while the next case exceeds even the 64-bit range.
    case 5: return std::numeric_limits<std::int64_t>::max();
    case 6: return 1e300;
    case 7: return Json::array({"a", 1});
    case 8: return nullptr;
    default: return "";
    }
}

void MonkeyPlugIn::VaryAdAnswers(std::mt19937_64& random, platform::desktop::DesktopConfig& config)
{
    static constexpr std::array<const char*, 2> interstitials{"none", "shown"};
    static constexpr std::array<const char*, 3> rewards{"granted", "unrewarded", "none"};
    // The two answers are drawn separately, so all six pairs are equally likely, "none" for both
    // included.
    config.interstitial = Any(random, interstitials);
    config.rewarded = Any(random, rewards);
}

} // namespace app
