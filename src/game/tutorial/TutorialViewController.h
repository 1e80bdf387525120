#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine
{
class Text;
class Tweens;
} // namespace engine

namespace game
{

/// The game screen during the tutorial: its own objects (the explanation, the skip button) take the place of
/// those it hides (the booster bar, the settings and customization buttons).
class TutorialViewController final : public engine::Component
{
public:
    static constexpr double fadeSeconds = 0.2;

    TutorialViewController(engine::Node& node, engine::Tweens& tweens, std::vector<engine::Node*> tutorialObjects,
                           std::vector<engine::Node*> noTutorialObjects, engine::Text& tutorialStepDescription);

    /// Every object of both kinds hidden, and the explanation clear.
    void ResetAll();
    void SetTutorialActive(bool flag);
    /// The explanation fades out, changes, and fades in.
    void SetDescription(std::string text);
    void HideDescription();
    /// Auto-solve ends the guidance, and touches stay locked until the win window: the explanation fades out
    /// and the other tutorial objects, the skip button among them, leave at once.
    void FinishGuidance();
    [[nodiscard]] const engine::Text& Description() const { return _tutorialStepDescription; }

protected:
    void Start() override;

private:
    engine::Tween Fade(float alpha);

    engine::Tweens& _tweens;
    std::vector<engine::Node*> _tutorialObjects;
    std::vector<engine::Node*> _noTutorialObjects;
    engine::Text& _tutorialStepDescription;
    engine::Sequence _descriptionFade;
};

} // namespace game
