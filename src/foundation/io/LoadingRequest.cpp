/*
 * Fetches documents over HTTP in three layers: a callback request, a text task that completes from
 * that callback, and a byte task that awaits the text one.
 */
#include "foundation/io/LoadingRequest.h"

#include "engine/async/CompletionSource.h"

namespace foundation
{

void LoadingRequest::LoadWebRequest(const std::string& url, std::function<void(const engine::HttpResponse*)> callback)
{
    // Here the callback runs before this method returns, so callers must be ready for it by then.
    if (url.empty())
        return callback(nullptr);
    _http.Send({"GET", url, {}, {}},
               [callback = std::move(callback)](engine::HttpResponse response) { callback(&response); });
}

engine::Task<std::optional<std::string>> LoadingRequest::LoadFileStringAsync(std::string url)
{
    if (url.empty())
        co_return std::nullopt;
    engine::CompletionSource<std::optional<std::string>> done;
    LoadWebRequest(url, [done](const engine::HttpResponse* response) mutable {
        const bool ok = response && response->result == engine::HttpResult::Success;
        done.TrySetResult(ok ? std::optional(response->body) : std::nullopt);
    });
    co_return co_await done.Wait();
}

engine::Task<std::optional<std::vector<std::uint8_t>>> LoadingRequest::LoadFileBytesAsync(std::string url)
{
    const auto text = co_await LoadFileStringAsync(std::move(url));
    if (!text)
        co_return std::nullopt;
    // Copies the body byte for byte, with no text decoding in between.
    co_return std::vector<std::uint8_t>(text->begin(), text->end());
}

} // namespace foundation
