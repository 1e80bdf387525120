#pragma once

#include "engine/async/Task.h"
#include "foundation/collections/HashQueue.h"
#include "foundation/collections/HashSetAdd.h"
#include "foundation/collections/ListAdd.h"
#include "foundation/io/FileBinaryCollection.h"
#include "foundation/prefs/PrefsInt.h"
#include "game/deals/LevelConfiguration.h"

#include <cstdint>
#include <optional>
#include <random>
#include <unordered_set>

namespace game
{

/// The deal supply: which deal the next ordinary game gets. The predefined deals of the configuration come
/// first, once each; then every N-th game a solvable seed not dealt before; else a random seed that avoids
/// the solvable seeds, those already dealt and the last 30 random ones. What was dealt is kept in three
/// files and two preference values, so the choice goes on across launches.
class LevelConfig
{
public:
    static constexpr std::int32_t MIN_RANDOM_DEFAULT = 0;
    static constexpr std::int32_t MAX_RANDOM_DEFAULT = 1000;
    static constexpr int MAX_SAVED_RANDOM_DEALS = 30;
    static constexpr int RANDOM_GET_COUNT = 3;
    /// So high that the very first new game of an installation tries a solvable deal.
    static constexpr std::int32_t RANDOM_GAME_COUNTER_START_VALUE = 0x3FFFFFFF;
    static constexpr double REQUEST_TIMEOUT = 4.0;

    LevelConfig(engine::IPreferences& preferences, foundation::LoadingBinary& files, engine::Log& log,
                ILevelConfigSource& source, std::uint64_t randomSeed);

    /// Loads the configuration, stores its predefined deals the first time and learns its solvable seeds.
    /// Until it ends, no solvable deal is given and random seeds come from 0 to 1000.
    engine::Task<> Initialize();

    /// The predefined deal at the stored index. A deal that is not a whole deck is logged and passed over
    /// for good.
    std::optional<foundation::PredefinedDeal> GetNextPredefinedDeal();
    bool HasNextPredefinedDeal() { return GetNextPredefinedDeal().has_value(); }
    /// Called once the predefined deal's game is on screen, so that a deal never shown comes again.
    void UpLastPredefinedDealIndex() { _lastPredefinedDealIndex.Increment(1); }

    void IncrementGameCounter() { _randomGameCounter.Increment(1); }
    void ResetGameCounter() { _randomGameCounter.Set(0); }
    /// Whether this game should be a solvable one: a configuration is loaded and its interval has passed.
    bool CheckWinningFlag();
    /// The first solvable seed not dealt yet, now remembered as dealt; the game counter starts again.
    std::optional<std::int32_t> GetNextWinningDeal();
    /// A random seed, remembered as dealt. Always answers.
    std::int32_t GetRandomDeal();

private:
    using PlayedRandomDeals = foundation::FileBinaryCollectionInt<foundation::HashQueue<std::int32_t>>;
    using PlayedWinningDeals = foundation::FileBinaryCollectionInt<foundation::HashSetAdd<std::int32_t>>;
    using PredefinedDeals =
        foundation::FileBinaryCollectionPredefinedDeal<foundation::ListAdd<foundation::PredefinedDeal>>;

    void StorePredefinedDeals();
    std::optional<std::int32_t> GetRandomFromRange(std::int32_t min, std::int32_t max);
    std::optional<std::int32_t> Scan(std::int64_t from, std::int64_t to) const;
    std::optional<std::int32_t> TakeOldestAvailable();
    [[nodiscard]] bool IsAvailable(std::int32_t seed) const;
    std::int32_t Draw(std::int32_t min, std::int32_t max);
    std::int32_t SaveRandomDealAsPlayed(std::int32_t seed);

    engine::Log& _log;
    ILevelConfigSource& _source;
    foundation::PrefsInt _lastPredefinedDealIndex;
    foundation::PrefsInt _randomGameCounter;
    PlayedRandomDeals _playedRandomDeals;
    PlayedWinningDeals _playedWinningDeals;
    PredefinedDeals _predefinedDealsBinaryFile;
    std::mt19937_64 _dealsRandomizer;
    std::unordered_set<std::int32_t> _solvablesHashSet;
    std::optional<LevelConfiguration> _levelConfig;
};

} // namespace game
