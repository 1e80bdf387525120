#pragma once

#include <algorithm>
#include <vector>

namespace game
{

class ICardContainer;

/// The piles that may receive a tutorial step's cards. Several steps may share one chooser, so narrowing it
/// narrows them all.
class ChooseContainer
{
public:
    ChooseContainer& AddContainer(ICardContainer& container)
    {
        containers.push_back(&container);
        return *this;
    }
    [[nodiscard]] bool ValidContainer(const ICardContainer& container) const
    {
        return std::ranges::find(containers, &container) != containers.end();
    }
    [[nodiscard]] const std::vector<ICardContainer*>& GetValidContainers() const { return containers; }
    /// Keeps `container` alone.
    void SetContainer(ICardContainer& container) { containers = {&container}; }
    void RemoveValidContainer(const ICardContainer& container) { std::erase(containers, &container); }

private:
    std::vector<ICardContainer*> containers;
};

} // namespace game
