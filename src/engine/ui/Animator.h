#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine
{

/// Plays named clips on its node: a clip is a sequence built when it starts, and a trigger names the clip it
/// starts. Starting a clip stops the one playing. The entry clip, if any, plays whenever it is enabled.
class Animator final : public Component
{
public:
    using Clip = std::function<Sequence(Tweens& tweens, Node& node)>;

    Animator(Node& node, Tweens& tweens);

    void AddClip(std::string name, Clip clip);
    void AddTrigger(std::string trigger, std::string clip);
    void SetEntry(std::string clip);

    /// Starts the clip the trigger names; false (and nothing else) for a trigger it does not know.
    bool SetTrigger(std::string_view trigger);
    void Play(std::string_view clip);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _playing.IsActive(); }
    [[nodiscard]] const std::string& CurrentClip() const { return _current; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Tweens* _tweens;
    std::map<std::string, Clip, std::less<>> _clips;
    std::map<std::string, std::string, std::less<>> _triggers;
    std::string _entry;
    std::string _current;
    Sequence _playing;
};

} // namespace engine
