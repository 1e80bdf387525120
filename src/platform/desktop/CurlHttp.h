#pragma once

#include "engine/services/IHttp.h"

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
    /// `caFile`: certificates to trust in place of the system's, for a backend with its own authority.
    explicit CurlHttp(std::optional<std::filesystem::path> caFile = std::nullopt);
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

    std::optional<std::filesystem::path> _caFile;
    CURLM* _multi;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
};

} // namespace platform::desktop
