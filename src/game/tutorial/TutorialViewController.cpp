/*
 * Switches the screen between the tutorial's objects and the ordinary ones, and fades the
 * explanation text. A single sequence member holds the current fade; whatever changes the text
 * kills it before starting another, so that two fades do not write the same alpha.
 */
#include "game/tutorial/TutorialViewController.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game
{

TutorialViewController::TutorialViewController(engine::Node& node, engine::Tweens& tweens,
                                               std::vector<engine::Node*> tutorialObjects,
                                               std::vector<engine::Node*> noTutorialObjects,
                                               engine::Text& tutorialStepDescription)
    : Component(node),
      _tweens(tweens),
      _tutorialObjects(std::move(tutorialObjects)),
      _noTutorialObjects(std::move(noTutorialObjects)),
      _tutorialStepDescription(tutorialStepDescription)
{
}

void TutorialViewController::Start()
{
    _tutorialStepDescription.SetAlpha(0);
}

void TutorialViewController::ResetAll()
{
    for (auto* objects : {&_tutorialObjects, &_noTutorialObjects})
        for (auto* object : *objects)
            object->SetActive(false);
    // A fade still running could raise the alpha again after it is cleared.
    _descriptionFade.Kill();
    _tutorialStepDescription.SetAlpha(0);
}

void TutorialViewController::SetTutorialActive(bool flag)
{
    for (auto* object : _tutorialObjects)
        object->SetActive(flag);
    for (auto* object : _noTutorialObjects)
        object->SetActive(!flag);
}

engine::Tween TutorialViewController::Fade(float alpha)
{
    auto& text = _tutorialStepDescription;
    return _tweens.To<float>([&text] { return text.Color().a; }, [&text](float value) { text.SetAlpha(value); }, alpha,
                             fadeSeconds);
}

void TutorialViewController::SetDescription(std::string text)
{
    _descriptionFade.Kill();
    auto& label = _tutorialStepDescription;
    _descriptionFade = _tweens.NewSequence();
    _descriptionFade.SetTarget(label.Watch())
        .Append(Fade(0))
        .AppendCallback([&label, text = std::move(text)] { label.SetText(text); })
        .Append(Fade(1));
}

void TutorialViewController::HideDescription()
{
    _descriptionFade.Kill();
    _descriptionFade = _tweens.NewSequence();
    _descriptionFade.SetTarget(_tutorialStepDescription.Watch()).Append(Fade(0));
}

void TutorialViewController::FinishGuidance()
{
    HideDescription();
    // The label's own node stays active, or the fade begun above would not be seen.
    for (auto* object : _tutorialObjects)
        if (object != &_tutorialStepDescription.GetNode())
            object->SetActive(false);
}

} // namespace game
