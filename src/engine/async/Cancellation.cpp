/*
 * Cancellation is a shared flag that sources set and tokens poll; nobody is notified. A linked
 * source also holds its parents' tokens, and each query walks up through them, so cancelling a
 * parent reaches its descendants but never the reverse.
 */
#include "engine/async/Cancellation.h"

#include <algorithm>

namespace engine
{

bool CancellationToken::IsCanceled() const
{
    if (!_state)
        return false;
    return _state->canceled.load(std::memory_order_acquire) ||
           std::ranges::any_of(_state->parents, [](const CancellationToken& parent) { return parent.IsCanceled(); });
}

void CancellationToken::ThrowIfCanceled() const
{
    if (IsCanceled())
        throw Canceled();
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::Linked(std::vector<CancellationToken> parents)
{
    CancellationSource source;
    // Set before a token of this state exists, so later readers need no lock.
    source._state->parents = std::move(parents);
    return source;
}

void CancellationSource::Cancel()
{
    _state->canceled.store(true, std::memory_order_release);
}

bool CancellationSource::IsCanceled() const
{
    return Token().IsCanceled();
}

CancellationToken CancellationSource::Token() const
{
    return CancellationToken(_state);
}

} // namespace engine
