#pragma once

#include "foundation/collections/ListExtensions.h"
#include "foundation/collections/SeededRandom.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace foundation
{

/// The generator behind the unseeded picks and shuffles. One lives in the running game, seeded from the
/// platform's seed source; its numbers are not a contract.
class SharedRandom
{
public:
    explicit SharedRandom(std::int32_t seed) : _random(seed) {}

    /// In [min, max).
    std::int32_t Random(std::int32_t min, std::int32_t max) { return _random.Next(min, max); }

    /// In [min, max], both ends possible.
    float Range(float min, float max)
    {
        return min + (max - min) * static_cast<float>(_random.InternalSample() / 2147483646.0);
    }

    template <typename List>
    void Shuffle(List& list)
    {
        ShuffleWith(list, _random);
    }

    template <typename Items>
    auto GetShuffled(const Items& items)
    {
        std::vector<std::ranges::range_value_t<Items>> list(std::begin(items), std::end(items));
        Shuffle(list);
        return list;
    }

    /// A random item in enumeration order, or nothing for an empty range (then nothing is drawn).
    template <typename Items>
    std::optional<std::ranges::range_value_t<Items>> GetRandom(const Items& items)
    {
        const auto count = static_cast<std::int32_t>(std::ranges::distance(items));
        if (count == 0)
            return std::nullopt;
        return *std::ranges::next(std::ranges::begin(items), Random(0, count));
    }

private:
    SeededRandom _random;
};

} // namespace foundation
