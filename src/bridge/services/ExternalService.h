/*
 * Opens the app review and web pages through the native interface; the awaitable form finishes on
 * the same callback as the plain one.
 */
#pragma once

#include "bridge/api/InterOpExternal.h"
#include "bridge/core/Awaited.h"
#include "bridge/services/BaseService.h"

namespace bridge
{

class ExternalService final : public BaseService<InterOpExternal>
{
public:
    using BaseService::BaseService;

    void OpenAppReview() { InterOp->OpenAppReview(); }
    /// `callback` runs when the web view has closed.
    void OpenWebView(const Text& url, std::function<void()> callback)
    {
        InterOp->OpenWebView(url, std::move(callback));
    }
    engine::Task<> OpenWebViewAsync(const Text& url)
    {
        // Awaited without a type argument yields a task that carries no value, only completion.
        return Awaited([&](auto done) { OpenWebView(url, std::move(done)); });
    }
};

} // namespace bridge
