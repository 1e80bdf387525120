#pragma once

#include "bridge/core/InterOpApi.h"

namespace bridge
{

/// The store review and the plug-in's web view.
class InterOpExternal final : public InterOpApi
{
public:
    using InterOpApi::InterOpApi;

    void OpenAppReview();
    /// `callback` runs when the web view has closed.
    void OpenWebView(const Text& url, std::function<void()> callback);
};

} // namespace bridge
