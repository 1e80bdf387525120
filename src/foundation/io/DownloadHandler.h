#pragma once

#include "engine/services/IHttp.h"

#include <cstdint>
#include <span>
#include <string>

namespace foundation
{

/// What a finished web request brought: its body as bytes or as text, whatever its outcome.
class DownloadHandler
{
public:
    explicit DownloadHandler(const engine::HttpResponse& response) : _response(response) {}

    [[nodiscard]] std::span<const std::uint8_t> Data() const
    {
        return {reinterpret_cast<const std::uint8_t*>(_response.body.data()), _response.body.size()};
    }
    [[nodiscard]] const std::string& Text() const { return _response.body; }
    /// The request reached the server and got a success status.
    [[nodiscard]] bool Succeeded() const { return _response.result == engine::HttpResult::Success; }
    [[nodiscard]] int Status() const { return _response.status; }

private:
    const engine::HttpResponse& _response;
};

} // namespace foundation
