#pragma once

namespace platform::desktop
{

/// SIGINT and SIGTERM, held back and looked for once a frame, so that the game quits in the ordinary way
/// when the system asks it to end. Make it first thing in `main`: threads started later inherit the hold.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether one has arrived since the last call.
    [[nodiscard]] bool Arrived() const;
};

} // namespace platform::desktop
