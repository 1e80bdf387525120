#pragma once

#include "bridge/api/InterOpIDFA.h"
#include "bridge/nativeviews/IdfaSequenceConfig.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

#include <string>

namespace bridge
{

class IDFAService;
class NativeViewsManager;
class RemoteConfig;

/// Answers the plug-in's request for the consent screens: shows the sequence that the remote popup type
/// picks and answers when the player is through it, or at once when there is nothing to show. However the
/// screens close, the request gets exactly one answer.
class IdfaStarter
{
public:
    static constexpr const char* IDFA_POPUP_TYPE_KEY = "IDFAPopupType";
    static constexpr const char* DEFAULT_IDFA_POPUP = "native";
    static constexpr const char* CONFIG_PATH = "IDFA Config";
    static constexpr const char* IDFA_POPUP_IF_REMOTE_INVALID = "native";

    struct Needs
    {
        NativeViewsManager& nativeViews;
        IDFAService& idfa;
        const RemoteConfig& remote;
    };

    IdfaStarter(Needs needs, IdfaSequenceConfig config) : _needs(needs), _config(std::move(config)) {}

    void Initialize();
    void Dispose() { _request.Reset(); }

    void ShowConsistentIdfaPopup(const ShowConsistentPopupEventArgs& args);
    engine::Task<> IdfaDataProcessing(IdfaSequence data);
    [[nodiscard]] std::string GetRemotePopupType() const;
    [[nodiscard]] IdfaSequence GetSequence(const std::string& type) const;
    [[nodiscard]] static bool IsEmptySequence(const IdfaSequence& sequence) { return sequence.sequence.empty(); }
    /// Shows the sequence that the remote setting picks, with no request to answer.
    void DebugIdfaPopup();

private:
    engine::Task<> Answer(IdfaSequence sequence, std::function<void()> completion);
    [[nodiscard]] const IdfaSequence* LastOfType(const std::string& type) const;

    Needs _needs;
    IdfaSequenceConfig _config;
    engine::Subscription _request;
};

} // namespace bridge
