#pragma once

#include "bridge/core/Record.h"

namespace backend
{

/// The error part of a backend reply; nothing reads it.
struct ErrorResponse
{
    bridge::Text code;
    bridge::Text message;
    static constexpr auto Fields()
    {
        return std::tuple{bridge::Field("code", &ErrorResponse::code),
                          bridge::Field("message", &ErrorResponse::message)};
    }
};

} // namespace backend
