#include "shell/table/OfflineServices.h"

namespace shell
{

engine::Task<std::optional<game::LevelConfiguration>> OfflineServices::LoadDataPreferNew(double timeoutSeconds)
{
    co_return std::nullopt;
}

std::chrono::year_month OfflineServices::FirstAvailableMonth() const
{
    return std::chrono::year(2026) / std::chrono::January;
}

std::optional<int> OfflineServices::CompletedDays(std::chrono::year_month month) const
{
    return std::nullopt;
}

foundation::ViewType OfflineServices::OpenedFrom(const game::GameInfo& gameInfo) const
{
    return foundation::ViewType::MainMenu;
}

} // namespace shell
