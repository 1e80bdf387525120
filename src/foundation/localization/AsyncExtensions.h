#pragma once

namespace foundation
{

/// Marks a tween or task whose end nobody awaits; it runs on by itself.
template <typename T>
void Forget(const T& /*unawaited*/)
{
}

} // namespace foundation
