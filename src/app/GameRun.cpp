#include "app/GameRun.h"

namespace app
{

namespace
{

/// `--now` is the local time; in a zone of its own it is that zone's.
engine::DateTime StartTime(const Options& options)
{
    const auto local =
        options.now.value_or(engine::DateTime::FromParts(2026, 3, 28, 9, 0, 0, engine::DateTimeKind::Utc));
    return options.zone ? DriverClock::ZoneLocalToUtc(local) : local;
}

} // namespace

GameRun::GameRun(Startup startup, engine::ILogSink& sink)
    : _startup(std::move(startup)),
      _errors(sink),
      _game(std::make_unique<DrivenGame>(_startup, _errors, StartTime(_startup.options),
                                         _startup.options.seed.value_or(DriverClock::FirstSeed)))
{
}

DrivenGame& GameRun::Restart(std::uint64_t seeds)
{
    const auto stoppedAt = _game->Clock().UtcNow();
    _game.reset(); // the old run finishes its writes before the new one reads them
    _game = std::make_unique<DrivenGame>(_startup, _errors, stoppedAt, seeds);
    return *_game;
}

} // namespace app
