/*
 * Groups raw tween pointers by the control block of their target, so a lookup touches one bucket
 * only. The tweens themselves call Add and Remove as they take a target, end or are destroyed,
 * which keeps the pointers from dangling; Of turns them into owning pointers for the caller.
 */
#include "engine/tween/TargetIndex.h"

#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine::detail
{

TargetIndex::~TargetIndex()
{
    for (auto& [target, tweens] : _byTarget)
        for (auto* tween : tweens)
            tween->DetachIndex();
}

void TargetIndex::Add(const std::weak_ptr<const void>& target, TweenCore& tween)
{
    _byTarget[target].push_back(&tween);
}

void TargetIndex::Remove(const std::weak_ptr<const void>& target, const TweenCore& tween)
{
    const auto bucket = _byTarget.find(target);
    if (bucket == _byTarget.end())
        return;
    std::erase(bucket->second, &tween);
    if (bucket->second.empty()) // the key holds the target's control block: let it go with its last tween
        _byTarget.erase(bucket);
}

std::vector<std::shared_ptr<TweenCore>> TargetIndex::Of(const std::weak_ptr<const void>& target) const
{
    std::vector<std::shared_ptr<TweenCore>> tweens;
    if (const auto bucket = _byTarget.find(target); bucket != _byTarget.end())
        for (auto* tween : bucket->second)
            if (auto held = tween->weak_from_this().lock())
                tweens.push_back(std::move(held));
    // A bucket is in the order in which targets were set: tween 5, given its target before tween
    // 3, stands first until here.
    std::ranges::sort(tweens, {}, [](const auto& tween) { return tween->Serial(); });
    return tweens;
}

} // namespace engine::detail
