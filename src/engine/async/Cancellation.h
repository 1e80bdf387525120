#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <vector>

namespace engine
{

/// Thrown into a task whose wait was cancelled, and out of every task that let it through.
class Canceled : public std::exception
{
public:
    [[nodiscard]] const char* what() const noexcept override { return "canceled"; }
};

namespace detail
{
struct CancellationState;
}

/// Tells whether work should stop. Cheap to copy and safe to ask from any thread; a default token never cancels.
class CancellationToken
{
public:
    CancellationToken() = default;

    [[nodiscard]] bool IsCanceled() const;
    void ThrowIfCanceled() const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<const detail::CancellationState> _state;
};

/// Cancels its tokens. Copies share one state. `Tasks::CancelAfter` cancels one after a span of frame time.
class CancellationSource
{
public:
    CancellationSource();

    /// A source that is also cancelled when any of the given tokens is.
    static CancellationSource Linked(std::vector<CancellationToken> parents);

    void Cancel();
    [[nodiscard]] bool IsCanceled() const;
    [[nodiscard]] CancellationToken Token() const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

namespace detail
{

struct CancellationState
{
    std::atomic<bool> canceled{false};
    std::vector<CancellationToken> parents; // fixed at construction, so readable from any thread
};

} // namespace detail

} // namespace engine
