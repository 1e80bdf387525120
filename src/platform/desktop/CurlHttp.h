#pragma once

#include "engine/services/IHttp.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

using CURLM = void;

namespace platform::desktop
{

/// HTTP over libcurl's multi interface, moved on by each frame's `Poll`; nothing runs on another thread.
class CurlHttp final : public engine::IHttp
{
public:
    /// Far above any reply of the backend (its largest, the daily list, is under a megabyte).
    static constexpr std::size_t DefaultMaxResponseBytes = std::size_t{16} << 20U;
    /// Far above any pause of a working backend, and short enough that a silent one lets the game come to rest.
    static constexpr std::chrono::seconds DefaultStallLimit{30};

    /// `caFile`: certificates to trust in place of the system's, for a backend with its own authority. A reply
    /// whose body, once decoded, grows past `maxResponseBytes` ends as a data-processing error without a body. A
    /// transfer that moves no byte for `stallLimit` (a server that accepted and fell silent) ends as a connection
    /// error, so no request stays out for the whole run.
    explicit CurlHttp(std::optional<std::filesystem::path> caFile = std::nullopt,
                      std::size_t maxResponseBytes = DefaultMaxResponseBytes,
                      std::chrono::seconds stallLimit = DefaultStallLimit);
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Send(engine::HttpRequest request, Completion completion) override;
    void Poll() override;
    [[nodiscard]] int Pending() const override { return static_cast<int>(_transfers.size()); }

private:
    struct Transfer;

    void Configure(void* handle, Transfer& transfer) const;
    void Finish(void* handle, int code);
    void TooLarge(Transfer& transfer, long status) const;
    static std::size_t Collect(char* data, std::size_t size, std::size_t count, void* target);

    std::optional<std::filesystem::path> _caFile;
    std::size_t _maxResponseBytes;
    std::chrono::seconds _stallLimit;
    CURLM* _multi;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
};

} // namespace platform::desktop
