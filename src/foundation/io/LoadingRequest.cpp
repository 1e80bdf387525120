#include "foundation/io/LoadingRequest.h"

#include "engine/async/CompletionSource.h"

namespace foundation
{

void LoadingRequest::LoadWebRequest(const std::string& url, std::function<void(const DownloadHandler*)> callback)
{
    if (url.empty())
        return callback(nullptr);
    _http.Send({"GET", url, {}, {}}, [callback = std::move(callback)](engine::HttpResponse response) {
        const DownloadHandler handler(response);
        callback(&handler);
    });
}

engine::Task<std::optional<std::string>> LoadingRequest::LoadFileStringAsync(std::string url)
{
    if (url.empty())
        co_return std::nullopt;
    engine::CompletionSource<std::optional<std::string>> done;
    LoadWebRequest(url, [done](const DownloadHandler* handler) mutable {
        const bool ok = handler && handler->Succeeded();
        done.TrySetResult(ok ? std::optional(handler->Text()) : std::nullopt);
    });
    co_return co_await done.Wait();
}

engine::Task<std::optional<std::vector<std::uint8_t>>> LoadingRequest::LoadFileBytesAsync(std::string url)
{
    const auto text = co_await LoadFileStringAsync(std::move(url));
    if (!text)
        co_return std::nullopt;
    co_return std::vector<std::uint8_t>(text->begin(), text->end());
}

} // namespace foundation
