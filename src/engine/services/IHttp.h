#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

enum class HttpResult
{
    Success,
    ConnectionError,     // no answer: name resolution, connection, TLS or time-out failed
    ProtocolError,       // the server answered with an error status
    DataProcessingError, // the answer arrived but could not be read
};

struct HttpRequest
{
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers; // a later one replaces one of the same name
    std::string body;                                         // raw bytes; sent when not empty
};

struct HttpResponse
{
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;    // the HTTP status, 0 when none arrived
    std::string body;  // the response text, also for an error status
    std::string error; // what went wrong, for the log; empty on success
};

/// An HTTP client driven by the frame loop: `Send` returns at once, and the completion runs on the main
/// thread in a later `Poll`. Every request completes exactly once, also at shutdown (as a connection error).
class IHttp
{
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~IHttp() = default;

    virtual void Send(HttpRequest request, Completion completion) = 0;
    /// Moves the transfers on and runs the completions of the finished ones. The engine calls it each frame.
    virtual void Poll() = 0;
    /// How many requests are still out.
    [[nodiscard]] virtual int Pending() const = 0;
};

} // namespace engine
