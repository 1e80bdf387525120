#pragma once

#include <utility>

namespace shell
{

class InputManager;

/// One hold of the input lock: taken when made, given back when it goes, so a failed or abandoned flow
/// cannot leave the game deaf.
class InputLock
{
public:
    explicit InputLock(InputManager& input);
    InputLock(InputLock&& other) noexcept : _input(std::exchange(other._input, nullptr)) {}
    InputLock& operator=(InputLock&& other) noexcept;
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
    ~InputLock() { Release(); }

    /// Gives the hold back now; later calls do nothing.
    void Release();

private:
    InputManager* _input;
};

} // namespace shell
