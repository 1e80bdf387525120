/*
 * Plays one named clip at a time on its node. A clip is a function that builds the animation from
 * the tween store and the node, and a trigger is a name that leads to a clip. Playing a clip kills
 * the one before it where it stands, and enabling the component plays the entry clip if one is
 * set.
 */
#include "engine/ui/Animator.h"

#include "engine/scene/Node.h"

#include <cassert>

namespace engine
{

Animator::Animator(Node& node, Tweens& tweens) : Component(node), _tweens(&tweens) {}

void Animator::AddClip(std::string name, Clip clip)
{
    _clips.insert_or_assign(std::move(name), std::move(clip));
}

void Animator::AddTrigger(std::string trigger, std::string clip)
{
    _triggers.insert_or_assign(std::move(trigger), std::move(clip));
}

void Animator::SetEntry(std::string clip)
{
    _entry = std::move(clip);
}

bool Animator::SetTrigger(std::string_view trigger)
{
    const auto found = _triggers.find(trigger);
    if (found == _triggers.end())
        return false;
    Play(found->second);
    return true;
}

void Animator::Play(std::string_view clip)
{
    const auto found = _clips.find(clip);
    assert(found != _clips.end() && "a clip that was never added");
    if (found == _clips.end())
        return;
    Stop();
    _current = found->first;
    auto builder = found->second; // a clip may add clips while it is built
    _playing = builder(*_tweens, GetNode());
    // Set after the builder returns, so it replaces a target the clip chose for the handle it
    // returned and ties that animation to the node.
    _playing.SetTarget(GetNode().Watch());
}

void Animator::Stop()
{
    _playing.Kill();
    _current.clear();
}

void Animator::OnEnable()
{
    if (!_entry.empty())
        Play(_entry);
}

} // namespace engine
