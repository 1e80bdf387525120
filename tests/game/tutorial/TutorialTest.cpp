#include "game/model/CardNotation.h"
#include "game/support/ReportFakes.h"
#include "game/support/SameTable.h"
#include "game/support/TableFixture.h"
#include "game/tutorial/TutorialEventData.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/TutorialMode.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

/// Each tutorial event as its name, stage and status ("Started 2", "Completed 1 Skipped").
std::vector<std::string> Stages(const RecordingAnalytics& analytics)
{
    std::vector<std::string> stages;
    for (const auto& sent : analytics.sent)
    {
        const auto& parameters = sent.parameters;
        std::string line = sent.name.substr(sent.name.rfind('_') + 1) + " " +
                           std::to_string(std::get<std::int32_t>(parameters.at("Step_Number")));
        if (const auto status = parameters.find("Step_Status"); status != parameters.end())
            line += " " + std::get<std::string>(status->second);
        stages.push_back(line);
    }
    return stages;
}

// The progress books each stage once: a start from the settings begins at stage 2 with no offer stage, a
// skip of the offer closes stage 1 as skipped, and every event carries the session-number flag.
TEST(TutorialEventData, EachStageIsStartedAndFinishedOnce)
{
    support::ManualClock clock;
    RecordingAnalytics analytics;
    TutorialEventData settings(std::string(TutorialEventData::Settings), 2, foundation::ViewType::Game, analytics,
                               clock);
    settings.CompleteStep();
    settings.NextStep();
    settings.NextStep();
    clock.Advance(2.7);
    settings.CompleteAndNextStep();
    EXPECT_EQ(Stages(analytics), (std::vector<std::string>{"Started 2", "Completed 2 Completed", "Started 3"}));
    EXPECT_EQ(std::get<std::int32_t>(analytics.sent[1].parameters.at("Spent_Time")), 2);
    EXPECT_EQ(std::get<std::string>(analytics.sent[0].parameters.at("Source")), "Settings");

    analytics.sent.clear();
    TutorialEventData offer(std::string(TutorialEventData::FirstLaunch), 1, foundation::ViewType::MainMenu, analytics,
                            clock);
    offer.Start();
    offer.Skip();
    offer.Skip();
    EXPECT_EQ(Stages(analytics), (std::vector<std::string>{"Started 1", "Completed 1 Skipped"}));
    for (const auto& sent : analytics.sent)
        EXPECT_EQ(sent.defaults, TutorialEventData::GetDefaultParameters());
    EXPECT_EQ(TutorialEventData::GetDefaultParameters(), 128U);
}

/// The real table laid out with the tutorial's position and its script over it, as the first launch starts it.
class Tutorial : public TableFixture
{
protected:
    Tutorial()
    {
        games.game = std::make_shared<GameInfo>(GameMode::Classic, GameSource::tutorial, -1, "");
        const auto table = TutorialGame::FixedPosition();
        auto pile = [this](const std::vector<TableCard>& cards) {
            std::vector<PlayingCard*> result;
            for (const auto& card : cards)
            {
                auto& playing = CardOf(CardNotation::Text(card.card));
                playing.SetVisibleFaceSilent(card.faceUp);
                result.push_back(&playing);
            }
            return result;
        };
        std::array<std::vector<PlayingCard*>, 7> columns;
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i] = pile(table.columns[i]);
        std::array<std::vector<PlayingCard*>, 4> foundations;
        for (std::size_t i = 0; i < foundations.size(); ++i)
            foundations[i] = pile(table.foundations[i]);
        controller->InitializeDeck(pile(table.stock), columns, {}, foundations);
        Run(0.5);
        mode = std::make_unique<TutorialMode>(controller->Piles(), *phantom);
        controller->SetTutorialMode(mode.get());
        eventData->Start();
        mode->SetSource(eventData);
        mode->StartPhantomAnimation();
    }

    ~Tutorial() override { controller->ClearDataAndResetViews(); }

    /// Plays each move and answers whether every one changed the table.
    bool Accepted(std::initializer_list<std::string_view> moves)
    {
        for (const auto move : moves)
        {
            const auto before = controller->Snapshot();
            Play(move);
            Run(0.3);
            if (SameTable(before, controller->Snapshot()))
                return false;
        }
        return true;
    }

    support::ManualClock eventClock;
    std::shared_ptr<TutorialEventData> eventData = std::make_shared<TutorialEventData>(
        std::string(TutorialEventData::FirstLaunch), 1, foundation::ViewType::MainMenu, analytics, eventClock);
    std::unique_ptr<TutorialMode> mode;
};

// The script takes the prescribed moves alone, stage by stage, each shown by its phantom: another card, another
// pile, or the stock out of turn changes nothing; at stage 7 every placement is refused and nothing is shown.
TEST_F(Tutorial, OnlyThePrescribedMovesAreTakenStageByStage)
{
    EXPECT_EQ(mode->Stage(), 2);
    EXPECT_TRUE(phantom && mode->StepsLeft() == 42);
    const std::vector<std::pair<std::vector<std::string_view>, std::vector<std::string_view>>> stages{
        {{"1h>f0", "2h>f0", "3h>f0", "1c>f1", "2c>f1", "3c>f1"}, {"3c>f1", "1h>f1", "S"}},
        {{"8c>c2", "7h>c2", "6c>c2", "5h>c2"}, {"8c>c0", "7h>c3", "S"}},
        {{"13h>c1", "12c>c1", "11h>c1", "10c>c1"}, {"12c>c0", "S"}},
        {{"9h>c1"}, {"5h>c1"}},
        {{"S", "13c>c0", "12h>c0", "S", "11c>c0", "10h>c0", "9c>c0"}, {"12h>c0", "13c>c1"}},
    };
    int stage = 2;
    for (const auto& [moves, wrong] : stages)
    {
        for (const auto move : wrong)
            EXPECT_FALSE(Accepted({move})) << move << " at stage " << stage;
        for (const auto move : moves)
            EXPECT_TRUE(Accepted({move})) << move << " at stage " << stage;
        EXPECT_EQ(mode->Stage(), ++stage);
    }
    EXPECT_EQ(mode->StepsLeft(), 20U);
    EXPECT_FALSE(Accepted({"4h>f0"}));
    EXPECT_FALSE(mode->CanAddCards(*controller->Piles().suitPiles[0], std::vector{&CardOf("4h")}));
    EXPECT_FALSE(display->Demonstrating());
    EXPECT_TRUE(controller->CheckAutoSolve()) << "every column card is face up";
    EXPECT_EQ(Stages(analytics),
              (std::vector<std::string>{"Started 1", "Completed 1 Completed", "Started 2", "Completed 2 Completed",
                                        "Started 3", "Completed 3 Completed", "Started 4", "Completed 4 Completed",
                                        "Started 5", "Completed 5 Completed", "Started 6", "Completed 6 Completed",
                                        "Started 7"}));
}

// The King of hearts put on column 1 narrows the later King's columns to 0, 2 and 3; and an undo takes the
// table back without moving the script on.
TEST_F(Tutorial, TheFirstKingsColumnIsTakenFromTheLaterKingAndAnUndoDoesNotAdvance)
{
    ASSERT_TRUE(Accepted({"1h>f0", "2h>f0", "3h>f0", "1c>f1", "2c>f1", "3c>f1", "8c>c2", "7h>c2", "6c>c2", "5h>c2",
                          "13h>c1", "12c>c1", "11h>c1", "10c>c1", "9h>c1", "S"}));
    auto& king = CardOf("13c");
    const std::vector<PlayingCard*> run{&king};
    const auto& columns = controller->Piles().cardStacks;
    EXPECT_FALSE(mode->CanAddCards(*columns[1], run));
    for (const int column : {0, 2, 3})
        EXPECT_TRUE(mode->CanAddCards(*columns[static_cast<std::size_t>(column)], run)) << column;
    EXPECT_TRUE(controller->CheckCardAvailableForClick(king));
    EXPECT_FALSE(controller->CheckCardAvailableForClick(CardOf("12h")));

    const auto left = mode->StepsLeft();
    ASSERT_TRUE(Undo());
    Run(0.3);
    EXPECT_EQ(mode->StepsLeft(), left) << "the undone draw is not taken as the next step";
}

} // namespace
} // namespace game::testing
