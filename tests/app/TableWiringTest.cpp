#include "app/GameRunFixture.h"
#include "app/NodeQuery.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace app
{
namespace
{

/// The composition root's connections, seen through the whole game.
class TableWiringTest : public testing::GameRunFixture
{
protected:
    [[nodiscard]] bool Touchable(std::string_view name)
    {
        for (const auto& node : run->Game().Nodes().Nodes())
            if (node["name"] == name)
                return node["touchable"].get<bool>();
        ADD_FAILURE() << name << " is not on screen";
        return false;
    }
};

TEST_F(TableWiringTest, TheGameViewRefreshesTheBoosterButtonsAsItShows)
{
    TapAndSettle("playButton");
    auto* hint = run->Game().Nodes().Find("hintButton");
    ASSERT_NE(hint, nullptr);
    TapAndSettle("backToMenuButton");
    hint->GetComponent<engine::Button>()->SetInteractable(false); // a look left over while the table was away
    TapAndSettle("continueButton");
    EXPECT_TRUE(Touchable("hintButton"));
}

} // namespace
} // namespace app
