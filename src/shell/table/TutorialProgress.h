#pragma once

#include "shell/windows/ITutorialEventData.h"

#include <memory>

namespace game
{
class TutorialEventData;
}

namespace shell
{

/// A tutorial game's progress as its win window books it.
class TutorialProgress final : public ITutorialEventData
{
public:
    explicit TutorialProgress(std::shared_ptr<game::TutorialEventData> data) : _data(std::move(data)) {}

    void CompleteAndNextStep() override;
    void CompleteStep() override;
    [[nodiscard]] foundation::ViewType OpenedFrom() const override;
    [[nodiscard]] bool StartedFromSettings() const override;

private:
    std::shared_ptr<game::TutorialEventData> _data;
};

} // namespace shell
