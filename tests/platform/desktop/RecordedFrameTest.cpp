/*
 * Checks how a recorded frame works out which part of the screen must be redrawn. Frames are built
 * from small lists of commands without a renderer; DamageSince compares two of them, and Widened
 * grows a damaged area over the commands that cannot be drawn in part.
 */
#include "platform/desktop/RecordedFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform::desktop
{
namespace
{

constexpr SDL_Rect Screen{0, 0, 100, 100};

struct Recorded
{
    engine::DrawCommand command;
    // Filled leaves the command's texture pointer null, so this number alone tells one picture
    // from another.
    std::uint64_t textureId = 0;
    std::optional<SDL_Rect> clip;
    // Such a command must be redrawn completely once the damage touches it.
    bool drawnWhole = false;
};

RecordedFrame Record(const std::vector<Recorded>& commands, glm::vec4 clear = {0, 0.5f, 0, 1})
{
    RecordedFrame frame;
    frame.Begin(clear, 1);
    for (const auto& c : commands)
        frame.Add(c.command, c.textureId, c.clip, c.drawnWhole);
    return frame;
}

Recorded Filled(engine::PixelRect destination, std::uint64_t textureId, std::optional<SDL_Rect> clip = {},
                bool drawnWhole = false)
{
    return {{nullptr, {}, destination}, textureId, clip, drawnWhole};
}

std::vector<Recorded> Table()
{
    return {Filled({0, 0, 100, 100}, 1),                      // the felt
            Filled({10, 10, 20, 30}, 2),                      // a card
            Filled({60, 10, 20, 30}, 3),                      // another
            Filled({0, 50, 100, 50}, 4, {{0, 60, 100, 20}})}; // a scroll view's content
}

// SDL_Rect has no comparison or printing of its own; as text, rectangles can be compared and a
// failure can be read.
std::string Text(const SDL_Rect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

TEST(RecordedFrameTest, TheDamageIsWhereCommandsDiffer)
{
    struct Case
    {
        const char* what;
        std::function<void(std::vector<Recorded>&)> change;
        SDL_Rect damage;
    };
    // Boxes gain one pixel on each side. The moved card covered x 10 to 30 and now covers 14.5 to
    // 34.5, so the damage runs from 9 to 36, 27 wide. A clip bounds the damage without a margin.
    // With a different number of commands the whole screen is damaged.
    const std::vector<Case> cases{
        {"nothing", [](auto&) {}, {0, 0, 0, 0}},
        {"a card moves: where it was and where it is, with the margin",
         [](auto& t) { t[1].command.destination.x = 14.5f; },
         {9, 9, 27, 32}},
        {"a card's picture is another, at the same address", [](auto& t) { t[2].textureId = 9; }, {59, 9, 22, 32}},
        {"a card turns: its turned box", [](auto& t) { t[1].command.rotationDegrees = 90; }, {4, 9, 32, 32}},
        {"a card fades", [](auto& t) { t[2].command.color.a = 0.5f; }, {59, 9, 22, 32}},
        {"the scroll view scrolls: only within its clip",
         [](auto& t) { t[3].command.destination.y = 40; },
         {0, 60, 100, 20}},
        {"the clip moves", [](auto& t) { t[3].clip->y = 70; }, {0, 60, 100, 30}},
        {"a command fewer: everything", [](auto& t) { t.erase(t.begin() + 1); }, Screen},
        {"off the screen: cut to it", [](auto& t) { t[2].command.destination.x = 95; }, {59, 9, 41, 32}},
    };
    const auto before = Record(Table());
    for (const auto& c : cases)
    {
        auto commands = Table();
        c.change(commands);
        EXPECT_EQ(Text(Record(commands).DamageSince(before, Screen)), Text(c.damage)) << c.what;
    }
    EXPECT_EQ(Text(Record(Table(), {1, 0, 0, 1}).DamageSince(before, Screen)), Text(Screen)) << "a new clear colour";
}

TEST(RecordedFrameTest, TheDamageGrowsOverWhatIsDrawnWhole)
{
    auto commands = Table();
    commands[1].drawnWhole = true;                             // reached into: taken whole
    commands.push_back(Filled({25, 35, 10, 10}, 5, {}, true)); // reached by the first: taken whole too
    commands[2].drawnWhole = true;                             // out of reach: left alone
    const auto frame = Record(commands);
    // The damage spans x 28 to 32 and y 5 to 13. It touches the first card, which with its margin
    // widens it to x 9 to 32 and y 5 to 41. That now reaches the added command, giving x 9 to 36
    // and y 5 to 46, or 27x41. The other card starts at 60 and stays out.
    EXPECT_EQ(Text(frame.Widened({28, 5, 4, 8}, Screen)), Text({9, 5, 27, 41}));
    EXPECT_EQ(Text(frame.Widened({}, Screen)), Text({})) << "no damage stays none";
}

} // namespace
} // namespace platform::desktop
