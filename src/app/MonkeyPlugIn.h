#pragma once

#include "platform/desktop/DesktopConfig.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <random>
#include <string>

namespace app
{

/// The plug-in's side of random play: requests it may send at any moment, remote-configuration updates with
/// values of every shape, and the answers its stand-in gives to the game's own requests.
class MonkeyPlugIn
{
public:
    /// A call of the plug-in into the game.
    struct Call
    {
        std::string method;
        std::string data;
        std::string callback;
        /// The data does not decode: the game refuses it and says so in its log.
        bool damaged = false;
    };

    /// One of the plug-in's requests (consent screens, notification permission, a rating), now and then with
    /// damaged data.
    [[nodiscard]] static Call Request(std::mt19937_64& random);
    /// A remote-configuration update: a few of the game's keys, each with a value that fits, one of the wrong
    /// type, a negative or an enormous one; now and then no variables at all, or not an object.
    [[nodiscard]] static Call RemoteUpdate(std::mt19937_64& random);
    /// New answers to the game's requests for an interstitial and a rewarded video, for the next start of the
    /// game; the rest of the configuration stays.
    static void VaryAdAnswers(std::mt19937_64& random, platform::desktop::DesktopConfig& config);

private:
    [[nodiscard]] static nlohmann::ordered_json RemoteValue(std::mt19937_64& random);
};

} // namespace app
