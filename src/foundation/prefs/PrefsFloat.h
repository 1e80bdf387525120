#pragma once

#include "foundation/prefs/NumberCulture.h"
#include "foundation/prefs/PrefsValue.h"

#include <optional>
#include <string_view>

namespace foundation
{

/// A number, stored as text with twenty decimals and the device's decimal separator. It reads under either
/// separator, so a value written before the device changed its language still reads as itself.
class PrefsFloat : public PrefsValue<float>
{
public:
    PrefsFloat(engine::IPreferences& store, std::string key, float defaultValue, NumberCulture culture = {})
        : PrefsValue(store, std::move(key), defaultValue, false), _culture(culture)
    {
    }

    void Set(float value) override { SetIfChanged(value); }
    void Increment(float amount) { Set(Value() + amount); }
    void Decrement(float amount) { Set(Value() - amount); }

    void Save() override;
    float Load(float defaultValue) override;

    /// The stored form: fixed point with twenty decimals.
    [[nodiscard]] static std::string Format(float value, NumberCulture culture);
    /// A decimal number with a point or a comma as its separator; nothing for any other text.
    [[nodiscard]] static std::optional<float> Parse(std::string_view text);

protected:
    bool Same(const float& a, const float& b) const override;

private:
    NumberCulture _culture;
};

} // namespace foundation
