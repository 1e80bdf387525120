/*
 * Combines the groups on a node and its ancestors into one alpha and two touch flags. The three
 * static queries share one upward walk and compute their result afresh on each call, so nothing
 * has to be refreshed when a group or the hierarchy changes.
 */
#include "engine/scene/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine
{

namespace
{

/// Walks the groups from `node` upwards, stopping after one that ignores the groups above it.
template <typename Visit>
void ForEachGroup(const Node& node, Visit visit)
{
    // A group that is disabled or being destroyed is passed over entirely, so its ignore flag does
    // not stop the walk either.
    for (auto* at = &node; at; at = at->Parent())
        if (auto* group = at->GetComponent<CanvasGroup>(); group && group->ActiveAndEnabled())
        {
            // The visit comes before the stop, so a group that ignores its parents still counts
            // itself.
            visit(*group);
            if (group->IgnoreParentGroups())
                return;
        }
}

} // namespace

void CanvasGroup::SetAlpha(float alpha)
{
    if (_alpha == alpha)
        return;
    _alpha = alpha;
    MarkVisualChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool value)
{
    _ignoreParentGroups = value;
    MarkVisualChange();
}

float CanvasGroup::AlphaAt(const Node& node)
{
    float alpha = 1;
    // Groups of 0.5 on the node and 0.5 on its parent give 0.25, or 0.5 if the lower one ignores
    // its parents. Without groups the result stays 1.
    ForEachGroup(node, [&](const CanvasGroup& group) { alpha *= group._alpha; });
    return alpha;
}

bool CanvasGroup::RaycastsReach(const Node& node)
{
    bool reach = true;
    ForEachGroup(node, [&](const CanvasGroup& group) { reach = reach && group._blocksRaycasts; });
    return reach;
}

bool CanvasGroup::InteractableAt(const Node& node)
{
    bool interactable = true;
    ForEachGroup(node, [&](const CanvasGroup& group) { interactable = interactable && group._interactable; });
    return interactable;
}

std::unique_ptr<Component> CanvasGroup::CloneTo(Node& target, const CloneMap&) const
{
    auto copy = std::make_unique<CanvasGroup>(target);
    copy->_alpha = _alpha;
    copy->_interactable = _interactable;
    copy->_blocksRaycasts = _blocksRaycasts;
    copy->_ignoreParentGroups = _ignoreParentGroups;
    return copy;
}

} // namespace engine
