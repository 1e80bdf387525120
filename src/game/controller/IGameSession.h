#pragma once

namespace game
{

/// The publisher's reports of play sessions, each with the play time since the last start or resume; the
/// bridge's game service implements it.
class IGameSession
{
public:
    virtual ~IGameSession() = default;
    virtual void ReportStart() = 0;
    virtual void ReportResume() = 0;
    virtual void ReportPause() = 0;
    virtual void ReportComplete(bool hasWon) = 0;
};

} // namespace game
