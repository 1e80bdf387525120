/*
 * Runs the stored preference entries against a counting store: each test seeds raw integers or
 * text, builds an entry on a key, and checks what it reads, writes and announces through OnChange.
 * An entry keeps the value it has loaded, so tests that need to see what really reached the store
 * ask the store itself or build a second entry on the same key. Number and bool entries stay
 * silent when set to the value they hold, while string and date-time entries announce each Set.
 * Text that does not parse leads to the default.
 */
#include "foundation/prefs/PrefsBool.h"
#include "foundation/prefs/PrefsDateTime.h"
#include "foundation/prefs/PrefsEnum.h"
#include "foundation/prefs/PrefsFloat.h"
#include "foundation/prefs/PrefsInt.h"
#include "foundation/prefs/PrefsString.h"
#include "support/CountingPreferences.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace foundation
{
namespace
{

using namespace std::chrono_literals;
using engine::DateTime;
using engine::DateTimeKind;

class Prefs : public ::testing::Test
{
protected:
    support::CountingPreferences store;
    int changes = 0;

    // Works for every entry type with an OnChange, as `auto&` makes it a template. The handler
    // holds `this`, so the subscription must not outlive the fixture; the tests keep it in a
    // local.
    engine::Subscription Count(auto& value)
    {
        return value.OnChange.Subscribe([this] { ++changes; });
    }
};

TEST_F(Prefs, AnAbsentIntReadsItsDefaultAndSettingTheDefaultOnlyStoresIt)
{
    PrefsInt counter(store, "deals_started_counter", 7);
    auto counting = Count(counter);
    EXPECT_EQ(counter.Value(), 7);
    EXPECT_EQ(store.writes, 0);
    // 7 equals the value already read, so nothing is announced, yet the key is absent and must
    // still be written. The second Set(7) adds no write, which leaves the count at 1.
    counter.Set(7);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(store.GetInt("deals_started_counter"), 7);
    counter.Set(7);
    EXPECT_EQ(store.writes, 1);
}

TEST_F(Prefs, IncrementLoadsOnceAndRaisesOnce)
{
    store.SetInt("hints", 4);
    PrefsInt hints(store, "hints", 0);
    auto counting = Count(hints);
    // No Value() came before, so Increment has to load the stored 4 itself; starting from the
    // default 0 would store 1.
    hints.Increment(1);
    EXPECT_EQ(store.GetInt("hints"), 5);
    EXPECT_EQ(changes, 1);
    store.SetInt("hints", 40); // the entry does not read the store again
    // Counts from the 5 held in the entry: 5 - 2 = 3, where a fresh read would give 40 - 2 = 38.
    hints.Decrement(2);
    EXPECT_EQ(hints.Value(), 3);
    EXPECT_EQ(store.GetInt("hints"), 3);
}

TEST_F(Prefs, ACountStopsAtTheEndsOfItsRange)
{
    constexpr auto most = std::numeric_limits<std::int32_t>::max();
    constexpr auto least = std::numeric_limits<std::int32_t>::min();
    store.SetInt("hints", most - 1);
    PrefsInt hints(store, "hints", 0);
    // most - 1 + 5 does not fit in 32 bits, so the sum has to stop at the limit instead of
    // wrapping to a negative count.
    hints.Increment(5);
    EXPECT_EQ(hints.Value(), most);
    // `least` has no positive counterpart in 32 bits, so this cannot be done by negating the
    // argument and adding it.
    hints.Decrement(least);
    EXPECT_EQ(hints.Value(), most);
    hints.Set(least + 1);
    // least + 1 - 2 lies one below the range and stops at `least`.
    hints.Decrement(2);
    EXPECT_EQ(store.GetInt("hints"), least);
}

TEST_F(Prefs, ABoolStoredAsTwoReadsFalseAndSettingFalseWritesNothing)
{
    store.SetInt("music_settings", 2);
    // Taken after the seeding, so that only writes made by the entry are compared.
    const int before = store.writes;
    PrefsBool music(store, "music_settings", true);
    auto counting = Count(music);
    EXPECT_FALSE(music.Value());
    // The entry already reads false, so the odd 2 stays in the store; only the change to true
    // below replaces it, with 1.
    music.Set(false);
    EXPECT_EQ(store.writes, before);
    EXPECT_EQ(changes, 0);
    music.Set(true);
    EXPECT_EQ(store.GetInt("music_settings"), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(Prefs, AnAutoSavingBoolStoresItsDefaultOnTheFirstRead)
{
    // The last argument makes a mere read store the default. The counter in the first test is
    // built without it, and reading that one writes nothing.
    PrefsBool sound(store, "sound_settings", true, true);
    EXPECT_TRUE(sound.Value());
    EXPECT_EQ(store.GetInt("sound_settings"), 1);
}

TEST_F(Prefs, AStringWritesAndRaisesOnEverySet)
{
    store.SetString("name", "old");
    PrefsString name(store, "name", "");
    auto counting = Count(name);
    name.Set("new"); // before any read: the stored text is never loaded
    name.Set("new");
    // The second Set repeats the same text and is announced all the same, unlike the int and bool
    // entries.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(name.Value(), "new");
    EXPECT_EQ(store.GetString("name"), "new");
}

TEST_F(Prefs, AFloatIsWrittenWithTwentyDecimalsAndReadsUnderEitherSeparator)
{
    PrefsFloat point(store, "volume", 0, NumberCulture{'.'});
    point.Set(0.5F);
    // 0.5 is exact in binary, so the digits after the 5 are all zeros and the whole text can be
    // compared.
    EXPECT_EQ(store.GetString("volume"), "0.50000000000000000000");
    PrefsFloat comma(store, "volume-comma", 0, NumberCulture{','});
    comma.Set(0.5F);
    EXPECT_EQ(store.GetString("volume-comma"), "0,50000000000000000000");

    // Each text is read under the culture that did not write it. The default 1 differs from 0.5,
    // so a failed parse would show.
    PrefsFloat readUnderComma(store, "volume", 1, NumberCulture{','});
    PrefsFloat readUnderPoint(store, "volume-comma", 1, NumberCulture{'.'});
    EXPECT_EQ(readUnderComma.Value(), 0.5F);
    EXPECT_EQ(readUnderPoint.Value(), 0.5F);
}

TEST_F(Prefs, AFloatTextThatDoesNotParseGivesTheDefault)
{
    // "0,5.1" holds one of each separator and is refused as two separators, and "1.5x" is refused
    // whole, not read up to the x.
    for (const char* text : {"", "abc", "0.5.1", "0,5.1", "1.5x"})
    {
        store.SetString("f", text);
        PrefsFloat value(store, "f", 2.5F);
        EXPECT_EQ(value.Value(), 2.5F) << '"' << text << '"';
    }
    EXPECT_EQ(PrefsFloat::Parse("-12,25"), -12.25F);
}

TEST_F(Prefs, NotANumberCountsAsTheSameFloat)
{
    PrefsFloat value(store, "nan", std::numeric_limits<float>::quiet_NaN());
    auto counting = Count(value);
    // NaN is unequal to itself under ==, so a plain comparison would announce a change here. The
    // value is still stored: `again` reads NaN although its default is 0.
    value.Set(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(changes, 0);
    PrefsFloat again(store, "nan", 0);
    EXPECT_TRUE(std::isnan(again.Value()));
}

TEST_F(Prefs, ADateTimeIsStoredAsItsBinaryFormAndReadsBackInTheOffsetOfTheDay)
{
    support::ManualClock clock(DateTime::FromParts(2026, 3, 28, 9, 0, 0, DateTimeKind::Utc), 120min);
    const auto utc = DateTime::FromParts(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    PrefsDateTime epoch(store, clock, "epoch", {});
    epoch.Set(utc);
    // The low 62 bits hold the tick count of 1970-01-01 and bit 62 marks the UTC kind.
    EXPECT_EQ(store.GetString("epoch"), std::to_string(621'355'968'000'000'000 | (std::int64_t{1} << 62)));

    const auto pressed = DateTime::FromParts(2026, 3, 28, 10, 30, 0, DateTimeKind::Local);
    PrefsDateTime pushed(store, clock, "daily-push", {});
    auto counting = Count(pushed);
    pushed.Set(pressed);
    pushed.Set(pressed);
    EXPECT_EQ(changes, 2);
    const auto stored = std::stoll(*store.GetString("daily-push"));
    EXPECT_EQ(static_cast<std::uint64_t>(stored) >> 62, 2U); // local
    // The mask drops the two kind bits. What remains is UTC: 10:30 local less the 120 minutes of
    // offset is 8:30.
    EXPECT_EQ(DateTime::FromBinary(stored & 0x3FFF'FFFF'FFFF'FFFF, {}), DateTime::FromParts(2026, 3, 28, 8, 30, 0));

    clock.SetUtcOffset(60min); // the device moved a zone west
    // The stored instant stays 8:30 UTC, and the new offset of 60 minutes turns it into 9:30
    // local, not the 10:30 that was set.
    PrefsDateTime reread(store, clock, "daily-push", {});
    EXPECT_EQ(reread.Value(), DateTime::FromParts(2026, 3, 28, 9, 30, 0));
    EXPECT_EQ(reread.Value().Kind(), DateTimeKind::Local);
}

TEST_F(Prefs, ADateTimeTextThatIsNotATickCountGivesTheDefault)
{
    support::ManualClock clock;
    const auto fallback = DateTime::FromParts(2020, 1, 2);
    // A trailing space is enough to refuse the text. The twenty nines overflow a signed 64-bit
    // integer; the last number fits one and is refused for its value.
    for (const char* text : {"", "yesterday", "12 ", "99999999999999999999", "3155378976000000000"})
    {
        store.SetString("d", text);
        PrefsDateTime value(store, clock, "d", fallback);
        EXPECT_EQ(value.Value(), fallback) << '"' << text << '"';
    }
}

// The values leave gaps, so the stored 5 shows that the enumerator's value is written, not its
// position.
enum class Shade
{
    Light = 1,
    Dark = 5,
};

TEST_F(Prefs, AnEnumIsStoredAsItsInteger)
{
    PrefsEnum<Shade> shade(store, "shade", Shade::Light);
    EXPECT_EQ(shade.Value(), Shade::Light);
    shade.Set(Shade::Dark);
    EXPECT_EQ(store.GetInt("shade"), 5);
    PrefsEnum<Shade> reread(store, "shade", Shade::Light);
    EXPECT_EQ(reread.Value(), Shade::Dark);
    EXPECT_TRUE(reread.Exists());
}

} // namespace
} // namespace foundation
