#pragma once

namespace game
{

class GameInfo;

/// The interstitial that turning the waste back can bring, counted per deal; the ads layer implements it.
class IRecycleInterstitial
{
public:
    virtual ~IRecycleInterstitial() = default;
    virtual void ResetCounter() = 0;
    virtual void SetInterstitialPosition(const GameInfo& gameInfo) = 0;
};

} // namespace game
