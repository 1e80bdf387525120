#pragma once

namespace game
{

class GameInfo;

/// The start report of a deal, sent when play starts.
class IGameStartReport
{
public:
    virtual ~IGameStartReport() = default;
    virtual void ReportGameStart(GameInfo& gameInfo) = 0;
};

} // namespace game
