#include "foundation/audio/AudioConfig.h"
#include "foundation/audio/AudioManager.h"
#include "game/support/TableFixture.h"
#include "support/RecordingVoices.h"

#include <gtest/gtest.h>

namespace game::testing
{
namespace
{

/// The table with a real audio manager behind its provider, over voices that write down what they play.
class TableSounds : public TableFixture
{
protected:
    void SetUp() override
    {
        secondsPerStep = 1; // every move lands, foundation sounds included
        audio.Initialize(manager);
    }

    /// What the common voice played since the last call.
    std::vector<std::string> Heard()
    {
        auto heard = static_cast<support::RecordedVoice&>(manager.CommonSource()).Clips();
        static_cast<support::RecordedVoice&>(manager.CommonSource()).heard.clear();
        return heard;
    }

    support::RecordingVoices voices;
    foundation::AudioConfig config = foundation::AudioConfig::FromJson(nlohmann::json::parse(R"({
            "GameEffects": {"dealCardsClip": "Sounds/DealCards.wav", "deckClickClip": "Sounds/DeckClick.wav",
                            "deckReshuffleClip": "Sounds/DeckReshuffle.wav", "moveClickClip": "Sounds/MoveClick.wav",
                            "moveFailClip": "Sounds/MoveFailed.wav",
                            "moveCardToSlotClip": ["Sounds/Foundation.0.wav", "Sounds/Foundation.1.wav",
                                                   "Sounds/Foundation.2.wav"]}})"),
                                                                       voices);
    foundation::AudioManager manager{voices, tweens, config};
};

// The first worked game of seed 1: 1d>f0 9s>c3 10h>c2 1h>f1 2h>f1 S24, then the stock is turned back.
TEST_F(TableSounds, EachStepOfADealSoundsAsItHappens)
{
    Deal(1);
    EXPECT_EQ(Heard(), std::vector<std::string>{"DealCards"});
    const std::vector<std::pair<std::string, std::vector<std::string>>> steps = {
        {"1d>f0", {"Foundation.0"}}, {"9s>c3", {"MoveClick"}},  {"10h>c2", {"MoveClick"}}, {"1h>f1", {"Foundation.1"}},
        {"2h>f1", {"Foundation.2"}}, {"9s>c0", {"MoveFailed"}}, {"S", {"DeckClick"}},
    };
    for (const auto& [move, sounds] : steps)
    {
        Play(move);
        EXPECT_EQ(Heard(), sounds) << move;
    }
    Play("S23");
    Heard();
    Play("S");
    EXPECT_EQ(Heard(), std::vector<std::string>{"DeckReshuffle"}) << "the empty stock turns the waste back";
}

TEST_F(TableSounds, TheSoundSwitchSilencesTheTable)
{
    switches.sound.Set(false);
    Deal(1);
    Play("1d>f0");
    Play("S");
    EXPECT_TRUE(Heard().empty());
}

} // namespace
} // namespace game::testing
