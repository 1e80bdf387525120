/*
 * Answers every load with an empty optional, whatever the time-out.
 */
#include "shell/table/OfflineServices.h"

namespace shell
{

engine::Task<std::optional<game::LevelConfiguration>> OfflineServices::LoadDataPreferNew(double timeoutSeconds)
{
    co_return std::nullopt;
}

} // namespace shell
