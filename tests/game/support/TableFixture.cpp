/*
 * Builds the table scene and gives tests the means to move it on by hand. The constructor
 * registers and loads the scene, which runs BuildTable, and only then makes the booster
 * controller, because that needs the finished table controller and display. Time passes through
 * Frame alone: Touch, Run, Deal and Play all end up there, and it takes input, finished jobs,
 * component calls, waiting flows and tweens in a fixed order. Deal starts a game from a seed, and
 * Play turns a written move into calls on the stock or the table controller.
 */
#include "TableFixture.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/collections/IEnumerableExtensions.h"
#include "game/model/Deck.h"
#include "game/model/PlayingCardTemplate.h"
#include "game/model/SuitParticleEffect.h"
#include "game/model/SuitParticleEffectPool.h"
#include "game/model/SuitParticleEffectTemplate.h"
#include "game/support/DealReplay.h"

#include <charconv>
#include <chrono>

namespace game::testing
{

TableFixture::TableFixture()
{
    // The builder runs during Load and fills the pointers that the lines after it dereference.
    scenes.RegisterScene("Game", [this](engine::Node& root) { BuildTable(root); });
    scenes.Load("Game");
    scenes.Layout(Screen);
    boosterController = std::make_unique<BoosterController>(
        BoosterController::Links{*controller, *display, history, gameReports, remote, foundationSound});
    boosterController->Initialize();
    // The booster controller is made from the table controller, so the way back, from its undo
    // event to the table, can only be joined afterwards.
    controller->ListenForUndo(boosterController->OnStepReturn);
    // Runs the components' first-frame calls, so a test starts with a table that is already awake.
    Frame();
}

TableFixture::~TableFixture()
{
    // The components refer to members of this fixture, so the scene is emptied while those members
    // still exist.
    scenes.Clear();
    tasks.Shutdown(); // flows still out hold locks on the fakes, which go before the tasks

    // Checked after the teardown above, so an error logged there fails the test too, even if all
    // its own expectations held.
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0) << "an unexpected error was logged";
}

void TableFixture::BuildTable(engine::Node& root)
{
    auto& canvas = root.AddChild("canvas");
    auto& tableCanvas = canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>(Screen, 0.5F);
    nodes = GameTableLayout::Build(canvas, {});
    // Indices into the layout's highlights: 0 to 6 are the columns, 7 to 10 the foundations, 11
    // the waste and 12 the stock.
    auto highlight = [this](int i) -> engine::Graphic& { return *nodes.highlights[static_cast<std::size_t>(i)]; };
    auto& waste = nodes.waste->AddComponent<PoolPile>(tweens, highlight(11));
    _effects =
        std::make_unique<SuitParticleEffectPool>(*nodes.frontContainerVfx, SuitParticleEffectTemplate::Pictures{});
    effects = _effects.get();

    auto& panel = nodes.table->AddChild("autoSolve");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& buttonNode = panel.AddChild("autoSolveButton");
    auto& buttonImage = buttonNode.AddComponent<engine::Image>();
    auto& button = buttonNode.AddComponent<engine::Button>(&buttonImage);
    autoSolve = &panel.AddComponent<AutoSolveController>(tweens, group, button, audio, vibration);

    // Made before the stock and the table controller, which both take a reference to it.
    mover = std::make_unique<CardMover>(tweens, inputLock, vibration, *nodes.frontContainer, *nodes.frontContainerVfx);
    phantom = std::make_unique<PhantomCard>(
        tweens, *nodes.frontContainer,
        [this](engine::Node& parent, const PlayingCard& original, bool face) -> PlayingCard& {
            // The copy takes the card and the position of the original but the side asked for by
            // the caller, so it can lie over a card and show the other face.
            auto& copy = PlayingCardTemplate::Build(parent.AddChild("phantom"), tweens);
            copy.SetCard(original.GetCard());
            copy.SetVisibleFaceSilent(face);
            copy.UpdateView();
            copy.CardTransform().SetPosition(original.CardTransform().Position());
            return copy;
        });
    display = std::make_unique<BoosterDisplay>(*phantom);
    auto& stock = nodes.stock->AddComponent<DeckOfCards>(
        tweens, highlight(12), StockLinks{waste, *mover, step, audio, vibration, *nodes.iconRepeat, *nodes.iconClose});
    std::array<CardStack*, 7> stacks{};
    for (int i = 0; i < 7; ++i)
        stacks[static_cast<std::size_t>(i)] =
            &nodes.columns[static_cast<std::size_t>(i)]->AddComponent<CardStack>(tweens, highlight(i));
    std::array<SuitPile*, 4> suits{};
    // The last link is a function, so a pile learns whether auto-solve is running at the moment it
    // asks, not when it was built.
    for (int i = 0; i < 4; ++i)
        suits[static_cast<std::size_t>(i)] = &nodes.foundations[static_cast<std::size_t>(i)]->AddComponent<SuitPile>(
            tweens, highlight(7 + i),
            SuitPileEffects{tasks, *_effects, foundationSound, vibration, *nodes.frontContainerVfx,
                            [this] { return autoSolve->Autosolving(); }});
    // Takes the piles, the mover, the display and the auto-solve panel by reference, so all of
    // them must have been built above.
    controller = &nodes.table->AddComponent<GameController>(
        TablePiles{stock, stacks, waste, suits},
        GameControllerLinks{tasks, tweens, games, savedGames, statistics, reports, recycleAds, *display, history,
                            inputLock, screens, ads, audio, vibration, foundationSound, *mover, step, *autoSolve});
    auto& skip = nodes.table->AddChild("skip");
    auto& skipGroup = skip.AddComponent<engine::CanvasGroup>();
    endController =
        &nodes.table->AddComponent<GameEndController>(tasks, tweens, input, win, audio, nodes.stock->Rect(), skipGroup);
    autoSolver = std::make_unique<AutoSolver>(tasks, *controller, *autoSolve, inputLock, *display, audio);
    // The same fake fills several of these links, so what the win sequence asks of those services
    // can all be read from `win`.
    winSequence =
        std::make_unique<WinSequence>(WinSequenceLinks{tasks, *controller, games, statistics, win, win, win, savedGames,
                                                       inputLock, *endController, *autoSolve, win, win});
    touchInput =
        &nodes.table->AddComponent<GameInputController>(input, events, tableCanvas, *controller, inputLock, screens);
    // This fixed order is the starting point for the shuffle in Deal; another order would give
    // another table for the same seed.
    for (const auto& card : Deck::Ordered())
    {
        auto& playingCard = PlayingCardTemplate::Build(nodes.cards->AddChild(card.GetShortSpriteName()), tweens);
        playingCard.SetCard(card);
        cards.push_back(&playingCard);
    }
}

void TableFixture::Frame(double seconds)
{
    // As the driver's frames do, a frame gives the workers up to its length in real time, so that a search
    // sees as many frames on a loaded machine as on a quiet one.
    const auto length = std::chrono::duration<double>(seconds);
    const auto start = std::chrono::steady_clock::now();
    // Ends as soon as no job is out, and otherwise when the frame's length has passed in real
    // time; each wait gets only what remains of it.
    while (tasks.JobsOut() > 0 && std::chrono::steady_clock::now() - start < length)
        tasks.WaitForJobs(length - (std::chrono::steady_clock::now() - start));
    // Moved on before anything else, so input, components, flows and tweens in this frame all work
    // with the same time.
    now = now.Next(seconds);
    // Takes the pending touches and leaves the list empty, so each touch is delivered in one frame
    // only.
    input.BeginFrame(std::exchange(pending, {}));
    events.Process(input, now.unscaledTime);
    tasks.RunFinishedJobs();
    scenes.RunFirstFrameCalls();
    scenes.RunFrameCalls(now);
    tasks.ResumeDue(now);
    tweens.Update(now);
    // Destroyed nodes go before the layout, which then places only what is left.
    scenes.FlushDestroyed();
    scenes.Layout(Screen);
}

void TableFixture::Touch(engine::TouchPhase phase, glm::vec2 at)
{
    // The finger's number stays 0, so successive calls are one finger pressing, sliding and
    // lifting.
    pending.touches.push_back({0, phase, at});
    Frame();
}

void TableFixture::DragTo(glm::vec2 from, glm::vec2 to)
{
    Touch(engine::TouchPhase::Began, from);
    // The last of the four moves lands on the target itself: from x 100 to x 300 they are at 150,
    // 200, 250 and 300.
    for (int i = 1; i <= 4; ++i)
        Touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 4));
    Touch(engine::TouchPhase::Ended, to);
}

glm::vec2 TableFixture::ScreenOf(const engine::RectTransform& rect) const
{
    const auto world = rect.Position();
    // World y grows upwards and screen y downwards: with a height of 2436, a pivot at y 2400 is 36
    // pixels from the top.
    return {world.x, Screen.y - world.y};
}

void TableFixture::Run(double seconds)
{
    if (seconds <= 0)
        return;
    // The small margin absorbs rounding in the sum of sixtieths, so 0.1 seconds gives six frames
    // and not a seventh.
    for (double passed = 0; passed + 1e-9 < seconds; passed += 1.0 / 60)
        Frame();
}

void TableFixture::Deal(std::int32_t seed, GameSource source)
{
    games.game = std::make_shared<GameInfo>(GameMode::Classic, source, seed, "");
    // As the game manager attaches them.
    gameTime = games.game->OnUpdateTime.Subscribe([this](std::int32_t time) { controller->OnGameTimeChanged(time); });
    // Shuffles a copy, so `cards` keeps its order and dealing the same seed again gives the same
    // table.
    auto deal = cards;
    for (auto* card : deal)
    {
        // A previous deal may have left cards face up, so all are turned down before the
        // controller lays them out.
        card->SetVisibleFaceSilent(false);
        card->UpdateView();
    }
    foundation::ShuffleListBySeed(deal, seed);
    controller->InitializeDeck(deal);
    // Two long steps cover 0.68 seconds, about forty ordinary frames; what the first one sets
    // going gets a second frame to continue.
    Frame(0.34);
    Frame(0.34);
}

std::vector<int> TableFixture::Play(std::string_view move)
{
    std::vector<int> scores;
    // The move must not be empty, since its first character decides between a turn of the stock
    // and a drag.
    if (move.front() == 'S')
    {
        // A plain "S" keeps this count of one, while "S3" turns the stock three times and gives
        // three scores.
        int count = 1;
        if (move.size() > 1)
            std::from_chars(move.data() + 1, move.data() + move.size(), count);
        for (int i = 0; i < count; ++i)
        {
            static_cast<DeckOfCards&>(PileNamed("stock")).OnClick();
            // Read before any frame runs, so the score is the one left by the click itself.
            scores.push_back(Game().score);
            Run(secondsPerStep);
        }
        return scores;
    }
    const auto arrow = move.find('>');
    auto& card = CardOf(move.substr(0, arrow));
    std::vector<PlayingCard*> run;
    card.GetMoveCards(run);
    // The three calls follow the order of a real drag, with the target pile given directly instead
    // of found under a finger. Whether the move is taken is up to the controller; the returned
    // score or the piles show it.
    controller->OnCardsDragStart(run);
    controller->OnCardDragged(card, run, &PileNamed(move.substr(arrow + 1)));
    controller->OnCardsDragEnd(run);
    scores.push_back(Game().score);
    Run(secondsPerStep);
    return scores;
}

bool TableFixture::Undo()
{
    auto undo = boosterController->TryUseBooster(BoosterType::Back);
    EXPECT_TRUE(undo.IsDone()) << "an undo waits for nothing";
    // The result is read only from a finished task. No frame is run here, so movements started by
    // the undo wait for the next Frame or Run.
    return undo.IsDone() && undo.Result();
}

PlayingCard& TableFixture::CardOf(std::string_view text)
{
    const Card wanted = DealReplay::ParseCard(text);
    for (auto* card : cards)
        if (card->GetCard() == wanted)
            return *card;
    // Failing here keeps a mistyped card in a test from passing as a move of some other card.
    throw std::invalid_argument(std::string(text));
}

ICardContainer& TableFixture::PileNamed(std::string_view name)
{
    const auto& piles = controller->Piles();
    if (name == "stock")
        return piles.deckOfCards;
    if (name == "waste")
        return piles.poolPile;
    // The digit after the letter counts from zero: "c4" is the fifth column and "f0" the first
    // foundation. An index past the last pile throws from `at`, and any first letter other than c
    // is read as a foundation.
    const auto index = static_cast<std::size_t>(name[1] - '0');
    if (name[0] == 'c')
        return *piles.cardStacks.at(index);
    return *piles.suitPiles.at(index);
}

} // namespace game::testing
