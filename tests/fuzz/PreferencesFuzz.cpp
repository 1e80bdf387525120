// Arbitrary bytes as the preferences file: loaded (or moved aside), every key read as each kind of typed
// value the game keeps there, then changed, written and loaded again. What was written must read back.

#include "foundation/prefs/PrefsDateTime.h"
#include "foundation/prefs/PrefsFloat.h"
#include "foundation/prefs/PrefsInt.h"
#include "foundation/prefs/PrefsString.h"
#include "platform/desktop/JsonPreferences.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "support/RecordingLogSink.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

std::vector<std::string> KeysIn(const std::vector<std::uint8_t>& bytes)
{
    const auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    std::vector<std::string> keys;
    if (document.is_object())
        for (const auto& [key, value] : document.items())
            keys.push_back(key);
    return keys;
}

/// Each kind of typed value over the key, read and then set again to what it read.
void ReadAsEveryKind(engine::IPreferences& store, const engine::IClock& clock, const std::string& key)
{
    (void)store.HasKey(key);
    foundation::PrefsInt number(store, key, 3);
    number.Set(number.Value());
    foundation::PrefsFloat fraction(store, key, 0.5F);
    fraction.Set(fraction.Value());
    foundation::PrefsString text(store, key, "text");
    text.Set(text.Value());
    foundation::PrefsDateTime date(store, clock, key, engine::DateTime{});
    date.Set(date.Value());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    support::RecordingLogSink sink;
    engine::Log log{sink};
    support::MemoryFiles files;
    support::ManualClock clock;
    const std::vector<std::uint8_t> bytes(data, data + size);
    files.files[platform::desktop::JsonPreferences::FileName] = bytes;
    {
        platform::desktop::JsonPreferences store(files, log);
        for (const auto& key : KeysIn(bytes))
            ReadAsEveryKind(store, clock, key);
        store.SetInt("written number", 7);
        store.SetString("written text", "\"quoted\"\n");
        store.Flush(files);
    }
    const platform::desktop::JsonPreferences again(files, log);
    if (again.GetInt("written number") != 7 || again.GetString("written text") != "\"quoted\"\n")
        std::abort();
    return 0;
}
