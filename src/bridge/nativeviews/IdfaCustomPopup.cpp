/*
 * Steps one view through a list of text screens. Init stores the list and shows its first entry;
 * each tap on continue then either moves _variantId on by one or, at the last entry, hides the
 * view and raises OnComplete.
 */
#include "bridge/nativeviews/IdfaCustomPopup.h"

#include "bridge/nativeviews/NativeViewsManager.h"
#include "engine/resources/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace bridge
{

IdfaCustomPopup::IdfaCustomPopup(engine::Node& node, Parts parts, NativeViewsManager& manager,
                                 const engine::Localization& texts)
    : NativeViewBase(node, parts.canvas, manager), _parts(parts), _texts(texts)
{
}

void IdfaCustomPopup::Init(IdfaSequence sequence)
{
    _variantId = 0;
    _sequence = std::move(sequence);
    // An empty sequence leaves the texts of the earlier showing in place.
    if (!_sequence.sequence.empty())
        UpdatePopupView(_sequence.sequence.front());
}

void IdfaCustomPopup::UpdatePopupView(const IdfaScreenInfo& info)
{
    _parts.title.SetText(_texts.Get(info.title));
    _parts.description.SetText(_texts.Get(info.description));
}

bool IdfaCustomPopup::AbleToOpenNativePopup() const
{
    // With 3 screens, index 0 gives 3 <= 1, false, and index 2 gives 3 <= 3, true. An empty list
    // gives 0 <= 1, also true, so Continue does not index into it.
    return _sequence.sequence.size() <= _variantId + 1;
}

/// Wired on the first showing only, so that each tap moves on by exactly one screen.
void IdfaCustomPopup::OnBeginShow()
{
    NativeViewBase::OnBeginShow();
    if (!_continueClicked)
        _continueClicked = _parts.continueButton.OnClick.Subscribe([this] { Continue(); });
}

void IdfaCustomPopup::OnEndHide()
{
    NativeViewBase::OnEndHide();
    OnClosed.Raise();
}

void IdfaCustomPopup::Continue()
{
    Manager().PlayClick();
    if (AbleToOpenNativePopup())
        return Manager().Forget(CompletePopupSequence());
    UpdatePopupView(_sequence.sequence.at(++_variantId));
}

engine::Task<> IdfaCustomPopup::CompletePopupSequence()
{
    co_await Manager().HideActiveViewAsync();
    OnComplete.Raise();
}

} // namespace bridge
