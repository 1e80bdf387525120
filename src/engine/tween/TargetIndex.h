#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine::detail
{

class TweenCore;

/// The living tweens of each target, those inside sequences too, so that a kill by target finds them without
/// walking every tween. A tween joins when it is given a target and leaves when it ends or is destroyed.
class TargetIndex
{
public:
    TargetIndex() = default;
    TargetIndex(const TargetIndex&) = delete;
    TargetIndex& operator=(const TargetIndex&) = delete;
    /// Tells the tweens still listed that the index is gone.
    ~TargetIndex();

    void Add(const std::weak_ptr<const void>& target, TweenCore& tween);
    void Remove(const std::weak_ptr<const void>& target, const TweenCore& tween);
    /// The tweens of the target, each held for the caller, in the order in which they were made.
    [[nodiscard]] std::vector<std::shared_ptr<TweenCore>> Of(const std::weak_ptr<const void>& target) const;

private:
    std::map<std::weak_ptr<const void>, std::vector<TweenCore*>, std::owner_less<>> _byTarget;
};

} // namespace engine::detail
