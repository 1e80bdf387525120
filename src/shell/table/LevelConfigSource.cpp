/*
 * Requests the level configuration once and lets every caller wait for that single result. Both
 * loading methods go through Start, and the loader's callback converts the reply and releases
 * those waiting.
 */
#include "shell/table/LevelConfigSource.h"

namespace shell
{

engine::Task<std::optional<game::LevelConfiguration>> LevelConfigSource::LoadDataPreferNew(double timeoutSeconds)
{
    Start(timeoutSeconds);
    co_return co_await _loaded.Wait();
}

engine::Task<> LevelConfigSource::Preload(double timeoutSeconds)
{
    Start(timeoutSeconds);
    co_await _loaded.Wait();
}

void LevelConfigSource::Start(double timeoutSeconds)
{
    // The flag is set and tested in one step, so just the first call reaches the loader. Its
    // timeout is the one that counts; later ones are ignored.
    if (std::exchange(_started, true))
        return;
    // The callback holds its own copy of the result handle and does not touch this object.
    _loader(static_cast<float>(timeoutSeconds),
            [loaded = _loaded](Reply reply) mutable { loaded.TrySetResult(ToConfiguration(reply)); });
}

std::optional<game::LevelConfiguration> LevelConfigSource::ToConfiguration(const Reply& reply)
{
    // A failed or empty reply becomes no configuration.
    if (!reply || !reply->data)
        return std::nullopt;
    const auto& data = *reply->data;
    game::LevelConfiguration configuration;
    // Missing lists count as empty, and a missing deal text becomes an empty string.
    for (const auto& deal : data.predefinedDeals.value_or(std::vector<backend::LevelConfigPredefinedDeal>{}))
        configuration.predefinedDeals.push_back({deal.deal.value_or(""), deal.dealId});
    configuration.rangeStart = data.range.start;
    configuration.rangeEnd = data.range.end;
    configuration.solvableDealIds = data.solvableDealIds.value_or(std::vector<std::int32_t>{});
    configuration.solvableDealInterval = data.solvableDealInterval;
    return configuration;
}

} // namespace shell
