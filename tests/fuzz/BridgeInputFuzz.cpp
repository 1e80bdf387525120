// Arbitrary bytes as everything the bridge and the backend read from outside: the plug-in's calls and
// replies, backend replies and cached documents, and the pending-result files. None may crash or hang.

#include "backend/levelconfig/DailyChallengeResponse.h"
#include "backend/levelconfig/LevelConfigResponse.h"
#include "backend/stats/RequestHistory.h"
#include "backend/stats/ResultRecords.h"
#include "bridge/core/HeaderMask.h"
#include "bridge/services/Facade.h"
#include "support/FakeNativeApi.h"
#include "support/HandAnsweredHttp.h"
#include "support/ManualScheduler.h"
#include "support/RecordingLog.h"

#include <cstdint>
#include <string>

namespace
{

// The decoded value is thrown away: for arbitrary text, either a record or a refusal is a fine
// result, and only a crash or a hang counts.
template <typename Record>
void Decode(const bridge::JsonCodec& codec, const std::string& text)
{
    (void)codec.DecodeData<Record>(text);
}

// Reads the raw bytes as a saved history. Only BinaryReadError is expected from damaged input; any
// other exception leaves this function and ends the run as a failure.
template <typename Item>
void LoadHistory(const std::uint8_t* data, std::size_t size)
{
    backend::RequestHistory<Item> history;
    foundation::BinaryReader reader({data, size});
    try
    {
        history.Load(reader);
    }
    catch (const foundation::BinaryReadError&) // a damaged file keeps what was read
    {
    }
}

} // namespace

// Builds every object anew for each input, so that no state passes from one input to the next and
// a failing input can be replayed alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built with an explicit size, because the input may contain zero bytes and does not end with
    // one.
    const std::string text(reinterpret_cast<const char*>(data), size);
    support::RecordingLog log;
    support::ManualScheduler loop;
    support::HandAnsweredHttp http;
    bridge::Logger logger{[](std::string_view) {}};
    // Set when the facade calls the factory below. The facade receives the owning pointer, so this
    // one only borrows the object and is first used after Launch.
    support::FakeNativeApi* native = nullptr;
    bridge::Facade facade{{logger, log.log, loop, loop, loop, http, [&] {
                               auto api = std::make_unique<support::FakeNativeApi>();
                               native = api.get();
                               return api;
                           }}};
    facade.App().Launch({});
    for (const auto* method : {"IDFA.ShowConsistentPopup", "Notification.RequestAuthorization",
                               "RateUs.ShowCustomPopup", "RemoteConfig.Update"})
        native->Invoke(method, text, "answer");
    // The request goes out before its reply, so that the text meets a call that is waiting for it;
    // the two requests below follow the same order.
    facade.Ads().ShowRewarded("bonusHint", {});
    native->Reply("Ads.ShowRewarded", text);
    facade.App().GetAppInfo({});
    native->Reply("App.GetAppInfo", text);
    facade.Network().GetCommonHeaders([](const auto&) {});
    native->Reply("Network.GetCommonHeaders", text);
    (void)facade.RemoteConfig().Get("key", 0);
    (void)facade.RemoteConfig().Get("key", "text");
    (void)bridge::MaskForLog(text);

    // The documents and histories are read directly here, without a network request or a file in
    // between.
    const bridge::JsonCodec codec(log.log);
    Decode<backend::LevelConfigResponse>(codec, text);
    Decode<backend::DailyChallengeResponse>(codec, text);
    Decode<backend::ObjectsResponse>(codec, text);
    LoadHistory<backend::LevelsRequestItem>(data, size);
    LoadHistory<backend::DailyRequestItem>(data, size);
    return 0;
}
