/*
 * Connects a request for consent screens to the popup that shows them. The remote type picks a
 * sequence, Answer runs it through IdfaDataProcessing if it has screens, and the request's
 * completion is called after that. Initialize has to run first for requests to arrive.
 */
#include "bridge/nativeviews/IdfaStarter.h"

#include "bridge/config/RemoteConfig.h"
#include "bridge/nativeviews/IdfaCustomPopup.h"
#include "bridge/nativeviews/NativeViewsManager.h"
#include "bridge/services/IDFAService.h"
#include "engine/async/CompletionSource.h"

#include <algorithm>
#include <ranges>

namespace bridge
{

void IdfaStarter::Initialize()
{
    _request = _needs.idfa.OnShowConsistentPopup.Subscribe(
        [this](const ShowConsistentPopupEventArgs& args) { ShowConsistentIdfaPopup(args); });
}

void IdfaStarter::ShowConsistentIdfaPopup(const ShowConsistentPopupEventArgs& args)
{
    _needs.nativeViews.Forget(Answer(GetSequence(GetRemotePopupType()), args.Completion));
}

engine::Task<> IdfaStarter::Answer(IdfaSequence sequence, std::function<void()> completion)
{
    if (!IsEmptySequence(sequence))
        co_await IdfaDataProcessing(std::move(sequence));
    if (completion)
        completion();
}

/// Ends when the player is through the screens, and also when the view closes another way (the back key,
/// another overlay view), which must not leave the plug-in waiting.
engine::Task<> IdfaStarter::IdfaDataProcessing(IdfaSequence data)
{
    engine::CompletionSource<> done;
    auto& popup = _needs.nativeViews.GetNativeView<IdfaCustomPopup>();
    popup.Init(std::move(data));
    // Both handlers are in place before the view starts to show, so an early close is caught too.
    // Whichever event comes first ends the wait, and TrySetResult lets the other one pass without
    // effect.
    const auto completed = popup.OnComplete.Subscribe([done]() mutable { done.TrySetResult(); });
    const auto closed = popup.OnClosed.Subscribe([done]() mutable { done.TrySetResult(); });
    // Not awaited, because ShowView ends once the view is up, while the wait below has to last
    // until it closes.
    _needs.nativeViews.Forget(_needs.nativeViews.ShowView(popup));
    co_await done.Wait();
}

std::string IdfaStarter::GetRemotePopupType() const
{
    return _needs.remote.Get<std::string>(IDFA_POPUP_TYPE_KEY, DEFAULT_IDFA_POPUP);
}

IdfaSequence IdfaStarter::GetSequence(const std::string& type) const
{
    if (const auto* found = LastOfType(type))
        return *found;
    // A type without an entry, say "abc", gets the "native" sequence; if that is absent too, the
    // result is empty and Answer completes at once.
    if (const auto* fallback = LastOfType(IDFA_POPUP_IF_REMOTE_INVALID))
        return *fallback;
    return {};
}

const IdfaSequence* IdfaStarter::LastOfType(const std::string& type) const
{
    const auto& all = _config.idfaSequences;
    // Searched from the back, so of two entries with the same type the later one wins. The pointer
    // returned leads into _config and holds while that list is unchanged.
    const auto found = std::ranges::find(all | std::views::reverse, type, &IdfaSequence::sequenceType);
    return found == (all | std::views::reverse).end() ? nullptr : &*found;
}

void IdfaStarter::DebugIdfaPopup()
{
    const auto sequence = GetSequence(GetRemotePopupType());
    if (!IsEmptySequence(sequence))
        _needs.nativeViews.Forget(IdfaDataProcessing(sequence));
}

} // namespace bridge
