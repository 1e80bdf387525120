/*
 * Runs HTTP requests side by side on one libcurl multi handle. Send fills a Transfer, configures
 * an easy handle and files the pair in a map; Poll then moves the transfers on, and Collect
 * gathers the reply bytes as they arrive. Finish takes an ended transfer out of the map, frees its
 * handle and calls its completion. Completions run inside Poll or the destructor, on the calling
 * thread, and without further calls to Poll no request progresses.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <utility>

namespace platform::desktop
{

// Holds what libcurl reaches through pointers during a request: the body, the header list, the
// error buffer and the reply. The map keeps it behind a unique_ptr, so these addresses stay put;
// it must outlive its easy handle.
struct CurlHttp::Transfer
{
    engine::HttpRequest request;
    Completion completion;
    curl_slist* headers = nullptr;
    std::string received;
    std::size_t limit = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_slist_free_all(headers); }
};

namespace
{

engine::HttpResult Kind(CURLcode code, long status)
{
    switch (code)
    {
    // CURLOPT_FAILONERROR is not set, so libcurl reports a 404 reply as CURLE_OK and the status
    // has to decide.
    case CURLE_OK: return status >= 400 ? engine::HttpResult::ProtocolError : engine::HttpResult::Success;
    case CURLE_HTTP_RETURNED_ERROR: return engine::HttpResult::ProtocolError;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE: return engine::HttpResult::DataProcessingError;
    default: return engine::HttpResult::ConnectionError;
    }
}

bool SameName(const std::string& a, const std::string& b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

curl_slist* HeaderList(const engine::HttpRequest& request)
{
    curl_slist* list = nullptr;
    const auto& headers = request.headers;
    for (auto it = headers.begin(); it != headers.end(); ++it)
    {
        // The last header of a name wins, letter case ignored: of "Accept: a" followed by "accept:
        // b" only the second is sent.
        const auto replaced =
            std::any_of(it + 1, headers.end(), [&](const auto& later) { return SameName(later.first, it->first); });
        if (!replaced)
            list = curl_slist_append(list, (it->first + ": " + it->second).c_str());
    }
    return list;
}

} // namespace

CurlHttp::CurlHttp(std::optional<std::filesystem::path> caFile, std::size_t maxResponseBytes,
                   std::chrono::seconds stallLimit)
    : _caFile(std::move(caFile)),
      _maxResponseBytes(maxResponseBytes),
      _stallLimit(stallLimit),
      _multi(curl_multi_init())
{
    assert(_multi && "libcurl could not start");
}

CurlHttp::~CurlHttp()
{
    // Requests still out end as connection errors, so their completions are called before the
    // multi handle goes.
    while (!_transfers.empty())
        Finish(_transfers.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    curl_multi_cleanup(_multi);
}

void CurlHttp::Send(engine::HttpRequest request, Completion completion)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->completion = std::move(completion);
    transfer->limit = _maxResponseBytes;
    transfer->headers = HeaderList(transfer->request);
    CURL* handle = curl_easy_init();
    Configure(handle, *transfer);
    _transfers.emplace(handle, std::move(transfer));
    curl_multi_add_handle(_multi, handle);
}

void CurlHttp::Configure(void* handle, Transfer& transfer) const
{
    const auto& sent = transfer.request;
    curl_easy_setopt(handle, CURLOPT_URL, sent.url.c_str());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Refuses a reply early when its announced length is over the limit; Collect covers those that
    // announce none or unpack to more.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxResponseBytes));
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 20L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L); // below one byte a second counts as stalled
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(_stallLimit.count()));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    if (!sent.body.empty())
    {
        // libcurl does not copy this data, so the pointer goes into the Transfer's own request.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, sent.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
    }
    if (_caFile)
        curl_easy_setopt(handle, CURLOPT_CAINFO, _caFile->c_str());
}

void CurlHttp::Poll()
{
    if (_transfers.empty())
        return;
    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    // The message does not survive the removal of its handle in Finish, which therefore gets the
    // handle and the result by value.
    while (CURLMsg* message = curl_multi_info_read(_multi, &left))
        if (message->msg == CURLMSG_DONE)
            Finish(message->easy_handle, message->data.result);
}

void CurlHttp::Finish(void* handle, int code)
{
    // Leaves the map first, so Pending no longer counts the request while its completion runs. The
    // node keeps the Transfer alive until this method returns, past the cleanup of the handle.
    auto node = _transfers.extract(handle);
    auto& transfer = *node.mapped();
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(_multi, handle);
    curl_easy_cleanup(handle);
    const auto kind = Kind(static_cast<CURLcode>(code), status);
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return TooLarge(transfer, status);
    // libcurl's own message comes first. A completed transfer with an error status has none, so a
    // 404 reads "HTTP status 404".
    std::string error = kind == engine::HttpResult::Success ? "" : transfer.error;
    if (error.empty() && kind != engine::HttpResult::Success)
        error = code == CURLE_OK ? "HTTP status " + std::to_string(status)
                                 : curl_easy_strerror(static_cast<CURLcode>(code));
    transfer.completion({kind, static_cast<int>(status), std::move(transfer.received), std::move(error)});
}

/// Counts the decoded bytes, so that a small compressed reply cannot unpack past the limit either.
std::size_t CurlHttp::Collect(char* data, std::size_t size, std::size_t count, void* target)
{
    auto& transfer = *static_cast<Transfer*>(target);
    // The received bytes never exceed the limit, so the subtraction cannot wrap. With a limit of
    // 100 and 90 bytes held, 10 more are taken and 11 end the transfer.
    transfer.tooLarge = size * count > transfer.limit - transfer.received.size();
    if (transfer.tooLarge)
        return 0; // ends the transfer with a write error
    transfer.received.append(data, size * count);
    return size * count;
}

void CurlHttp::TooLarge(Transfer& transfer, long status) const
{
    const auto error = "the reply is larger than " + std::to_string(_maxResponseBytes) + " bytes";
    transfer.completion({engine::HttpResult::DataProcessingError, static_cast<int>(status), "", error});
}

} // namespace platform::desktop
