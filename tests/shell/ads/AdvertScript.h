#pragma once

#include "AdsFixture.h"

#include <fmt/format.h>

#include <functional>

namespace shell::testing
{

/// The plug-in's side of the adverts, played frame by frame: the state question answered from the poll's
/// number, and a shown advert closing a second after it opened. A timeline notes each overlay view, advert
/// and failure at its time.
class AdvertScript : public AdsFixture
{
protected:
    /// The state answer of the n-th question, counted from 0.
    std::function<std::string(int)> state = [](int) { return R"({"canBeShown":false,"failReason":"noAd"})"; };
    bool adShown = true;
    /// What happened, with the seconds since `Begin`.
    std::vector<std::string> timeline;

    AdvertScript()
    {
        _viewChanged = nativeViews->OnUpdateCurrentView.Subscribe(
            [this](bridge::NativeViewBase* view) { Note(view ? std::string(Describe(*view)) : "none"); });
    }

    void Note(const std::string& what) { timeline.push_back(fmt::format("{:.1f} {}", Now() - _begin + 1e-6, what)); }

    /// A new flow: its timeline counts from now, and its state questions from 0.
    void Begin()
    {
        Answer();
        timeline.clear();
        _begin = Now();
        _questions = 0;
    }

    /// Frames until `done` holds, answering the plug-in's side; at most `limit` seconds.
    template <typename Done>
    void PlayUntil(Done done, double limit = 20)
    {
        for (double spent = 0; spent < limit && !done(); spent += support::FrameLoop::Step)
        {
            Answer();
            Step();
        }
        Answer();
    }

    static std::string CanShow() { return R"({"canBeShown":true})"; }
    static std::string NoAd() { return R"({"canBeShown":false,"failReason":"noAd"})"; }

private:
    virtual std::string Describe(bridge::NativeViewBase& view) { return view.GetNode().Name(); }

    void Answer()
    {
        for (; _seen < native->calls.size(); ++_seen)
        {
            const auto call = native->calls[_seen];
            if (call.method == "Ads.GetInterstitialState")
                _due.push_back({Now(), *call.replyName, state(_questions++)});
            if (call.method == "Ads.ShowInterstitial")
                Note("ad"), _due.push_back({Now() + 1, *call.replyName, adShown ? R"({"wasShown":true})" : "{}"});
            if (call.method == "Ads.LogInterstitialFail")
                Note("fail");
        }
        std::erase_if(_due, [this](const Due& due) {
            return due.at <= Now() + 1e-9 ? (native->Invoke(due.name, due.data), true) : false;
        });
    }

    struct Due
    {
        double at;
        std::string name;
        std::string data;
    };
    double _begin = 0;
    std::size_t _seen = 0;
    int _questions = 0;
    std::vector<Due> _due;
    engine::Subscription _viewChanged;
};

} // namespace shell::testing
