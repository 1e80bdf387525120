/*
 * Shows one of 48 trophy pictures by month and level, and switches or fades its shadow and golden
 * glow through their alpha, so the graphics themselves stay enabled.
 */
#include "shell/daily/TrophyPanel.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodeTweens.h"

#include <algorithm>

namespace shell
{

void TrophyPanel::UpdateTrophyView(int trophyLevel, int month)
{
    // Out-of-range input is clamped: month 0 shows January, month 13 December, and level 5 the
    // picture at index 3. The picture is also kept in _current, so CurrentTrophy gives an empty
    // pointer until this has run once.
    const auto& set = _parts.monthlyTrophySpritesContainers.at(static_cast<std::size_t>(std::clamp(month, 1, 12) - 1));
    _current = set.at(static_cast<std::size_t>(std::clamp(trophyLevel, 0, 3)));
    _parts.trophyImage.SetSprite(_current);
}

engine::Node& TrophyPanel::GetTrophyTransform() const
{
    return _parts.trophyImage.GetNode();
}

void TrophyPanel::SetActiveTrophyImage(bool active)
{
    _parts.trophyImage.SetEnabled(active);
}

void TrophyPanel::SetGoldenLightActive(bool active)
{
    _parts.goldenLightGraphic.SetAlpha(active ? 1 : 0);
    _parts.goldenShadowGraphic.SetAlpha(active ? 1 : 0);
}

void TrophyPanel::SetShadowActive(bool active)
{
    _parts.trophyShadowGraphic.SetAlpha(active ? 1 : 0);
}

engine::Sequence TrophyPanel::FadeActiveGoldenLightTween(bool active)
{
    // Join starts the glow's shadow together with its light, so the pair takes 0.1 seconds, not
    // 0.2.
    auto fade = _tweens.NewSequence();
    fade.Append(engine::Fade(_tweens, _parts.goldenLightGraphic, active ? 1 : 0, FADING_DURATION));
    fade.Join(engine::Fade(_tweens, _parts.goldenShadowGraphic, active ? 1 : 0, FADING_DURATION));
    return fade;
}

engine::Tween TrophyPanel::FadeActiveShadowTween(bool active)
{
    return engine::Fade(_tweens, _parts.trophyShadowGraphic, active ? 1 : 0, FADING_DURATION);
}

} // namespace shell
