/*
 * Chooses the deals of coming games and remembers what was dealt. Initialisation fills the
 * configuration, the stored predefined deals and the set of solvable seeds, on which the later
 * choices depend. Predefined deals are read by a stored index that the caller advances, whereas
 * winning and random seeds are saved as dealt before they are returned. A random seed is sought in
 * ever wider steps, all sharing one availability test, so that a crowded range still gives an
 * answer.
 */
#include "game/deals/LevelConfig.h"

#include "game/deals/DealString.h"

namespace game
{

LevelConfig::LevelConfig(engine::IPreferences& preferences, foundation::LoadingBinary& files, engine::Log& log,
                         ILevelConfigSource& source, std::uint64_t randomSeed)
    : _log(log),
      _source(source),
      _lastPredefinedDealIndex(preferences, "last-predefined-deal-index", 0),
      _randomGameCounter(preferences, "random-game-counter", RANDOM_GAME_COUNTER_START_VALUE),
      _playedRandomDeals(files, log, "played-random-deals"),
      _playedWinningDeals(files, log, "played-winning-deals"),
      _predefinedDealsBinaryFile(files, log, "saved-predefined-deals"),
      _dealsRandomizer(randomSeed)
{
}

engine::Task<> LevelConfig::Initialize()
{
    // The member stays as it was while the load is awaited, so calls made meanwhile work with the
    // earlier state, at first no configuration.
    _levelConfig = co_await _source.LoadDataPreferNew(REQUEST_TIMEOUT);
    StorePredefinedDeals();
    // Cleared even when nothing was loaded, so the set never holds seeds of a configuration that
    // is no longer there.
    _solvablesHashSet.clear();
    if (_levelConfig)
        _solvablesHashSet.insert(_levelConfig->solvableDealIds.begin(), _levelConfig->solvableDealIds.end());
}

/// The predefined deals are stored once: later configurations never change them.
void LevelConfig::StorePredefinedDeals()
{
    if (_predefinedDealsBinaryFile.Exists() || !_levelConfig)
        return;
    for (const auto& deal : _levelConfig->predefinedDeals)
        _predefinedDealsBinaryFile.Value().Add(deal);
    _predefinedDealsBinaryFile.Save();
}

std::optional<foundation::PredefinedDeal> LevelConfig::GetNextPredefinedDeal()
{
    const auto& deals = _predefinedDealsBinaryFile.Value();
    // The index is checked at both ends before use. Once it reaches the number of stored deals,
    // the answer is nothing from then on.
    while (_predefinedDealsBinaryFile.Exists() && _lastPredefinedDealIndex.Value() >= 0 &&
           static_cast<std::size_t>(_lastPredefinedDealIndex.Value()) < deals.size())
    {
        const auto& deal = deals[static_cast<std::size_t>(_lastPredefinedDealIndex.Value())];
        // A whole deck is returned without moving the index, so repeated calls give the same deal
        // until the caller advances it. With a broken deal at index 2, the index moves to 3 and
        // the loop tries that one.
        if (DealString::IsFullDeck(DealString::Read(deal.deal)))
            return deal;
        _log.Warning("Predefined deal {0} is not a whole deck and is passed over: {1}", deal.dealId, deal.deal);
        UpLastPredefinedDealIndex();
    }
    return std::nullopt;
}

bool LevelConfig::CheckWinningFlag()
{
    // With an interval of 5, the flag is set at a counter of 5 and stays set until the counter is
    // put back.
    return _levelConfig && _randomGameCounter.Value() >= _levelConfig->solvableDealInterval;
}

std::optional<std::int32_t> LevelConfig::GetNextWinningDeal()
{
    if (!_levelConfig)
        return std::nullopt;
    for (const auto seed : _levelConfig->solvableDealIds)
    {
        // Adding doubles as the test: it fails for a seed already in the set, and the search goes
        // on in the configuration's order.
        if (!_playedWinningDeals.Value().Add(seed))
            continue;
        _playedWinningDeals.Save();
        _randomGameCounter.Set(0);
        return seed;
    }
    // With every solvable seed dealt, the counter is left alone and the caller has to take another
    // kind of deal.
    return std::nullopt;
}

std::int32_t LevelConfig::GetRandomDeal()
{
    if (_levelConfig)
        if (const auto seed = GetRandomFromRange(_levelConfig->rangeStart, _levelConfig->rangeEnd))
            return SaveRandomDealAsPlayed(*seed);
    const auto seed = GetRandomFromRange(MIN_RANDOM_DEFAULT, MAX_RANDOM_DEFAULT);
    // If even the default range yields nothing, any seed from it is dealt, including one dealt
    // before, so that a game can always start.
    return SaveRandomDealAsPlayed(seed ? *seed : Draw(MIN_RANDOM_DEFAULT, MAX_RANDOM_DEFAULT));
}

/// A few draws first; when all of them are taken, the seeds above the last draw, then those below it, then
/// the oldest random seeds dealt, which may lie outside the range.
std::optional<std::int32_t> LevelConfig::GetRandomFromRange(std::int32_t min, std::int32_t max)
{
    if (min > max) // a broken range deals as if there were none
        return std::nullopt;
    std::int32_t draw = min;
    for (int attempt = 0; attempt < RANDOM_GET_COUNT; ++attempt)
    {
        draw = Draw(min, max);
        if (IsAvailable(draw))
            return draw;
    }
    // After a last draw of 400 in the range 0 to 1000, this tries 401 to 1000 and the next step 0
    // to 399. Together they cover every seed but the draw itself, which was just refused.
    if (const auto above = Scan(std::int64_t{draw} + 1, max))
        return above;
    if (const auto below = Scan(min, std::int64_t{draw} - 1))
        return below;
    return TakeOldestAvailable();
}

/// Counts in 64 bits, so that a range ending at the largest integer ends.
std::optional<std::int32_t> LevelConfig::Scan(std::int64_t from, std::int64_t to) const
{
    for (auto seed = from; seed <= to; ++seed)
        if (IsAvailable(static_cast<std::int32_t>(seed)))
            return static_cast<std::int32_t>(seed);
    return std::nullopt;
}

/// Seeds taken out before the available one are gone from the queue; the file learns it at the next save.
std::optional<std::int32_t> LevelConfig::TakeOldestAvailable()
{
    auto& queue = _playedRandomDeals.Value();
    // The seed has to leave the queue before it is tested, since a queued seed counts as
    // unavailable. After that only the solvable and the winning seeds can rule it out.
    while (queue.Count() > 0)
        if (const auto seed = queue.Dequeue(); IsAvailable(seed))
            return seed;
    return std::nullopt;
}

bool LevelConfig::IsAvailable(std::int32_t seed) const
{
    return !_solvablesHashSet.contains(seed) && !_playedWinningDeals.Value().contains(seed) &&
           !_playedRandomDeals.Value().Contains(seed);
}

std::int32_t LevelConfig::Draw(std::int32_t min, std::int32_t max)
{
    // Both ends can be drawn. The distribution requires min <= max, which the range search checks
    // before it draws.
    return std::uniform_int_distribution<std::int32_t>(min, max)(_dealsRandomizer);
}

std::int32_t LevelConfig::SaveRandomDealAsPlayed(std::int32_t seed)
{
    auto& queue = _playedRandomDeals.Value();
    // Room is made before the new seed goes in, so at 30 entries the oldest leaves and the count
    // returns to 30.
    while (queue.Count() >= MAX_SAVED_RANDOM_DEALS)
        queue.Dequeue();
    queue.Enqueue(seed);
    _playedRandomDeals.Save();
    return seed;
}

} // namespace game
