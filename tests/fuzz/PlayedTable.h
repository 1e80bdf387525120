#pragma once

#include "engine/ui/Button.h"
#include "game/save/GameDataLoader.h"
#include "game/save/LastGameDataLoader.h"
#include "game/support/GameManagerFixture.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzz
{

/// The real table and game manager, fed a game from outside and played as far as the game follows a real
/// one: laid out, a draw, a tap on each pile's top card, an undo, then written again. A game that was let
/// through must neither crash nor hang, and what it writes must read back as a game that can be continued.
class PlayedTable final : public game::testing::GameManagerFixture
{
public:
    PlayedTable() { savedGame.Initialize(); }
    ~PlayedTable() override { sink.lines.clear(); } // a damaged file may well be logged; a crash counts here

    void TestBody() override {}

    void Continue(const std::uint8_t* data, std::size_t size)
    {
        files.files[SavedPath()] = {data, data + size};
        auto game = savedGame.LoadContinuableGame();
        if (!game)
            return;
        PlayThrough(manager->ContinueGame(*game));
    }

    /// A predefined deal from the backend, dealt as the next new game.
    void DealPredefined(std::string deal)
    {
        Configure({}, {{std::move(deal), 7}});
        if (supply.HasNextPredefinedDeal()) // else a random deal comes, as the game tests show
            PlayThrough(manager->LoadNewGame());
    }

private:
    void PlayThrough(engine::Task<> start)
    {
        RunToTheEnd(std::move(start));
        Play();
        Rewrite();
    }

    static std::filesystem::path SavedPath()
    {
        return std::filesystem::path(game::GameDataLoader::GAMES_FOLDER) / game::LastGameDataLoader::FILE_NAME;
    }

    /// A start flow waits a frame or two; one that never ends is a hang.
    void RunToTheEnd(engine::Task<> flow)
    {
        for (int frame = 0; frame < 10 && !flow.IsDone(); ++frame)
            Frame();
        if (!flow.IsDone())
            std::abort();
        flow.Result();
        Run(0.6);
    }

    void Play()
    {
        static_cast<game::DeckOfCards&>(PileNamed("stock")).OnClick();
        Run(0.5);
        std::vector<game::PlayingCard*> tops;
        controller->Piles().ForEachPile([&tops](game::ICardContainer& pile) {
            if (!pile.PlayingCards().empty())
                tops.push_back(pile.PlayingCards().back());
        });
        for (auto* card : tops)
            Tap(*card);
        Undo();
        Run(0.5);
        if (autoSolve->Activated())
        {
            nodes.table->Find("autoSolve/autoSolveButton")->GetComponent<engine::Button>()->OnClick.Raise();
            Run(30);
        }
        Settle();
    }

    /// Animations and the win sequence hold the input lock for a while; one that holds it for good leaves
    /// the game deaf.
    void Settle()
    {
        for (double waited = 0; inputLock.blocker != 0; waited += 1)
        {
            if (waited > 60)
                std::abort();
            Run(1);
        }
    }

    void Tap(game::PlayingCard& card)
    {
        if (!controller->CheckCardAvailableForClick(card))
            return;
        std::vector<game::PlayingCard*> run;
        card.GetMoveCards(run);
        controller->OnCardClick(card, run);
        Run(0.5);
    }

    /// The table and record as they stand now, through the real file and back.
    void Rewrite()
    {
        if (!manager->CurrentGame())
            return; // the deal was won
        savedGame.SaveGame(controller->Snapshot(), *manager->CurrentGame());
        if (!savedGame.LoadContinuableGame())
            std::abort();
    }

    game::GameDataLoader loader{binary, log};
    game::LastGameDataLoader savedGame{loader};
};

} // namespace fuzz
