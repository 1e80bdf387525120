#include "platform/desktop/PluginStandIn.h"

#include <fmt/format.h>

#include <map>

namespace platform::desktop
{

namespace
{

using Json = nlohmann::ordered_json;
using Reply = std::optional<Json>; // nothing: the reply carries no data

// Absent text and text that is not valid JSON both give an empty object, so a broken payload does
// not throw into the game's call.
Json Parsed(const std::optional<std::string>& text)
{
    try
    {
        return text ? Json::parse(*text) : Json::object();
    }
    catch (const Json::exception&)
    {
        return Json::object();
    }
}

std::string TextOf(const Json& payload, const char* key)
{
    // Valid JSON need not be an object: for [1] the search is skipped and the result is empty, as
    // for a missing key or a value that is not a string.
    const auto value = payload.is_object() ? payload.find(key) : payload.end();
    return value != payload.end() && value->is_string() ? value->get<std::string>() : "";
}

} // namespace

/// What outlives a frame: the configuration, the game's callback object and the answers on their way.
class PluginStandIn::Channel : public std::enable_shared_from_this<Channel>
{
public:
    Channel(const DesktopConfig& config, Identity identity, engine::Tasks& tasks, engine::Log& log, OpenUrl openUrl)
        : config(config), identity(std::move(identity)), tasks(&tasks), log(&log), openUrl(std::move(openUrl))
    {
    }

    /// Calls the game on a later frame, never inside the call that asked.
    void Later(std::string method, std::optional<std::string> data, std::string callback)
    {
        // The task gets a weak pointer, so a waiting message does not keep the channel alive; the
        // message itself moves into the task, which outlasts this call.
        tasks->Forget(Deliver(*tasks, weak_from_this(), {std::move(method), std::move(data), std::move(callback)}));
    }

    void Receive(const std::string& method, const std::optional<std::string>& data, const engine::JavaString& replyName)
    {
        // These messages are queued ahead of the launch's own reply, which is queued at the end.
        if (method == "App.Launch")
            OnLaunch();
        const auto reply = Answer(method, Parsed(data));
        if (replyName)
            Later(*replyName, reply ? std::optional(reply->dump()) : std::nullopt, "");
    }

    DesktopConfig config;
    Identity identity;
    engine::Tasks* tasks;
    engine::Log* log;
    OpenUrl openUrl;
    // Empty until setup, and read at delivery, so a newly set object also gets the messages
    // already waiting.
    std::shared_ptr<engine::IJavaInterface> game;

private:
    struct Message
    {
        std::string method;
        std::optional<std::string> data;
        std::string callback;
    };

    static engine::Task<> Deliver(engine::Tasks& tasks, std::weak_ptr<Channel> channel, Message message)
    {
        co_await tasks.NextFrame();
        const auto self = channel.lock();
        if (self && self->game)
            self->game->Invoke("callGameMethod", {message.method, message.data, message.callback});
    }

    void OnLaunch()
    {
        Later("RemoteConfig.Update", Json{{"variables", config.remoteConfig}}.dump(), "");
        if (config.consentRequired)
            Later("IDFA.ShowConsistentPopup", R"({"popupType":"native"})", "IDFA.ConsentScreensDone");
    }

    Reply Answer(const std::string& method, const Json& payload)
    {
        // Names without a handler, App.Launch among them, are only logged here and get a reply
        // without data.
        const auto handler = Handlers().find(method);
        if (handler != Handlers().end())
            return handler->second(*this, payload);
        if (method.starts_with("Analytics.") || method.starts_with("Game.Report") || method.starts_with("Ads.Log"))
            log->Debug("plug-in stand-in: kept {} {}", method, payload.dump()); // the debug log is all it reaches
        else
            log->Debug("plug-in stand-in: the game answered {}", method);
        return std::nullopt;
    }

    void Open(const std::optional<std::string>& url) const
    {
        // Does nothing without a URL or when no opener was given; calling an empty function would
        // throw.
        if (url && openUrl)
            openUrl(*url);
    }

    using Handler = Reply (*)(Channel&, const Json&);
    static const std::map<std::string, Handler, std::less<>>& Handlers();
};

const std::map<std::string, PluginStandIn::Channel::Handler, std::less<>>& PluginStandIn::Channel::Handlers()
{
    // Built on the first call and shared by every channel, so the handlers capture nothing and
    // reach their state through the channel passed in.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"Ads.GetBannerHeight",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"bannerHeight", c.config.bannerHeight}};
         }},
        {"Ads.ShowInterstitial",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"wasShown", c.config.interstitial == "shown"}};
         }},
        {"Ads.GetInterstitialState",
         [](Channel& c, const Json&) -> Reply {
             const bool ready = c.config.interstitial == "shown";
             // Any setting but "shown" counts as no ad; the reason is an explicit null when one is
             // ready.
             return Json{{"canBeShown", ready}, {"failReason", ready ? Json(nullptr) : Json("noAd")}};
         }},
        {"Ads.ShowRewarded",
         [](Channel& c, const Json&) -> Reply {
             // Three outcomes: "none" gives false and false, "granted" gives true and true, and
             // another value, an ad shown but not rewarded, gives true and false.
             const bool shown = c.config.rewarded != "none";
             return Json{{"wasShown", shown}, {"shouldReward", c.config.rewarded == "granted"}};
         }},
        {"App.GetGDID",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"gdid", c.identity.deviceId}};
         }},
        {"App.GetAppInfo",
         [](Channel& c, const Json&) -> Reply {
             return Json{
                 {"appInfo", {{"buildNumber", c.identity.buildNumber}, {"versionNumber", c.identity.versionNumber}}}};
         }},
        {"External.OpenWebView",
         [](Channel& c, const Json& payload) -> Reply {
             c.Open(TextOf(payload, "url"));
             return std::nullopt;
         }},
        {"GDPR.IsConsentRequired",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"isConsentRequired", c.config.consentRequired}};
         }},
        {"Network.GetBaseDomain",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"baseDomain", c.config.baseDomain ? Json(*c.config.baseDomain) : Json(nullptr)}};
         }},
        {"Network.GetCommonHeaders",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"commonHeaders", c.config.commonHeaders}};
         }},
        {"RateUs.CanShowPopup",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"canShowPopup", c.config.rateUs}};
         }},
        {"RateUs.TriggerSpot",
         [](Channel& c, const Json&) -> Reply {
             // Queued here, the popup request goes ahead of this method's own reply, which Receive
             // queues once the handler has returned.
             if (c.config.rateUs)
                 c.Later("RateUs.ShowCustomPopup", std::nullopt, "RateUs.CustomPopupResult");
             return Json{{"wasShown", c.config.rateUs}};
         }},
        {"Support.IsHelpCenterAvailable",
         [](Channel& c, const Json&) -> Reply {
             return Json{{"isHelpCenterAvailable", c.config.helpCenterUrl.has_value()}};
         }},
        {"Support.ShowHelpCenter",
         [](Channel& c, const Json&) -> Reply {
             c.Open(c.config.helpCenterUrl);
             return std::nullopt;
         }},
    };
    return handlers;
}

PluginStandIn::PluginStandIn(const DesktopConfig& config, Identity identity, engine::Tasks& tasks, engine::Log& log,
                             OpenUrl openUrl)
    : _channel(std::make_shared<Channel>(config, std::move(identity), tasks, log, std::move(openUrl)))
{
}

PluginStandIn::~PluginStandIn() = default;

void PluginStandIn::Call(const std::string& method, const std::vector<engine::JavaString>& arguments)
{
    if (method != "callNativeMethod" || arguments.size() != 3)
        throw engine::JavaError("java.lang.NoSuchMethodException: " + method);
    // A null name becomes an empty one, which has no handler; a null payload reads as an empty
    // object, and a null reply name means no reply.
    _channel->Receive(arguments[0].value_or(""), arguments[1], arguments[2]);
}

void PluginStandIn::Call(const std::string& method, std::shared_ptr<engine::IJavaInterface> implementation)
{
    if (method != "setup")
        throw engine::JavaError("java.lang.NoSuchMethodException: " + method);
    _channel->game = std::move(implementation);
}

void PluginStandIn::SendRemoteConfig()
{
    CallGame("RemoteConfig.Update", Json{{"variables", _channel->config.remoteConfig}}.dump(), "");
}

void PluginStandIn::RequestConsentScreens(const std::string& popupType)
{
    CallGame("IDFA.ShowConsistentPopup", Json{{"popupType", popupType}}.dump(), "IDFA.ConsentScreensDone");
}

void PluginStandIn::RequestNotificationPermission()
{
    CallGame("Notification.RequestAuthorization", std::nullopt, "Notification.AuthorizationResult");
}

void PluginStandIn::RequestRating()
{
    CallGame("RateUs.ShowCustomPopup", std::nullopt, "RateUs.CustomPopupResult");
}

void PluginStandIn::CallGame(const std::string& method, const std::optional<std::string>& data,
                             const std::string& callback)
{
    _channel->Later(method, data, callback);
}

} // namespace platform::desktop
