/*
 * Sends the plug-in's requests for a rating, for consent and for notification permission, acts as
 * the player, and counts the answers that go back. A request names the call its answer must use,
 * so tests give distinct names to tell overlapping requests apart. Views are closed by button,
 * back key, replacement or a second request, and frames are run after each step so that late or
 * repeated answers would show up in the counts.
 */
#include "AdvertScript.h"
#include "bridge/nativeviews/IdfaStarter.h"
#include "bridge/nativeviews/PleaseWaitPopup.h"
#include "bridge/nativeviews/ZQSubscriber.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace shell::testing
{

namespace
{

/// The plug-in's requests that wait for the player, each of which must be answered exactly once, however
/// its view closes.
class PluginRequests : public AdvertScript
{
protected:
    PluginRequests()
    {
        subscriber.Initialize();
        consent.Initialize();
    }
    // Disposes of both listeners while the facade and the views they use still exist, since those
    // belong to the base class and are destroyed later.
    ~PluginRequests() override
    {
        subscriber.Dispose();
        consent.Dispose();
    }

    // The request carries no data; answer is the method name under which the reply is recorded, so
    // Count(answer) gives the number of replies. The half second lets the view open.
    void Ask(const std::string& method, const std::string& answer)
    {
        native->Invoke(method, "", answer);
        Run(0.5);
    }
    // Needs an active view. The assertion on a missing node leaves only this helper, so the test
    // continues after the failure.
    void Tap(const std::string& path)
    {
        auto* node = nativeViews->ActiveView()->GetNode().Find(path);
        ASSERT_NE(node, nullptr) << path;
        node->GetComponent<engine::Button>()->OnClick.Raise();
        Run(0.5);
    }
    // Indexes start at 0 and ratings at 1: Heart(2) gives a rating of 3 and Heart(4) a rating of
    // 5.
    void Heart(int index) { Tap("panel/rateUsGroup/hearts/heart" + std::to_string(index)); }
    [[nodiscard]] std::string ShownTitle() const
    {
        return nativeViews->ActiveView()->GetNode().Find("panel/header/title")->GetComponent<engine::Text>()->Content();
    }

    // The reply for a rating prompt closed without a choice. It includes the name "rated", so it
    // fits only requests made under that name.
    static constexpr const char* Skipped = R"(rated {"rating":null,"leaveFeedback":false})";

    bridge::ZQSubscriber subscriber{*nativeViews, facade.RateUs(), facade.Notification()};
    // Holds two "twoStep" sequences of different length, two screens and three, so a test can tell
    // which one was picked. The "none" sequence is present but has no screens.
    bridge::IdfaStarter consent{{*nativeViews, facade.IDFA(), remote},
                                bridge::IdfaSequenceConfig::Parse(R"({"idfaSequences":[
            {"sequenceType":"native","sequence":[{"title":"ui.native.idfa.native.title","description":"ui.native.idfa.native.description"}]},
            {"sequenceType":"twoStep","sequence":[{"title":"ui.native.idfa.two_step.title_1","description":"ui.native.idfa.two_step.description_1"},
                                                  {"title":"ui.native.idfa.two_step.title_2","description":"ui.native.idfa.two_step.description_2"}]},
            {"sequenceType":"twoStep","sequence":[{"title":"ui.native.idfa.two_step.title_2","description":"ui.native.idfa.two_step.description_2"},
                                                  {"title":"ui.native.idfa.two_step.title_1","description":"ui.native.idfa.two_step.description_1"},
                                                  {"title":"ui.native.idfa.two_step.title_2","description":"ui.native.idfa.two_step.description_2"}]},
            {"sequenceType":"none","sequence":[]}]})")};
};

TEST_F(PluginRequests, ARatingClosedWithoutHeartsIsSkippedOnceWhicheverWayItCloses)
{
    // The back key, the exit button, and another view taking the prompt's place.
    const std::vector<std::function<void()>> closes = {
        [this] { Back(); }, [this] { Tap("panel/exitButton"); },
        [this] { loop.tasks.Forget(nativeViews->ShowView<bridge::PleaseWaitPopup>()); }};
    for (const auto& close : closes)
    {
        const auto before = Count("rated");
        Ask("RateUs.ShowCustomPopup", "rated");
        EXPECT_TRUE(nativeViews->NowActive());
        close();
        Run(1);
        // Clears the popup left by the third way of closing, and gives a second answer the chance
        // to appear before the count is checked.
        nativeViews->HideActiveView();
        Run(1);
        ASSERT_EQ(Count("rated"), before + 1);
        EXPECT_EQ(Calls("rated").back(), Skipped);
    }
}

TEST_F(PluginRequests, ARatingBelowFiveOffersFeedbackAndIsNotFollowedByASkip)
{
    Ask("RateUs.ShowCustomPopup", "rated");
    Heart(3);
    Heart(2); // the last heart chosen counts
    Tap("panel/rateUsGroup/submit/submitButton");
    // The answer goes out on submit, before the player decides about feedback, so leaveFeedback is
    // false even though the feedback button is tapped later.
    EXPECT_EQ(Calls("rated"), std::vector<std::string>{R"(rated {"rating":3,"leaveFeedback":false})"});
    auto& view = *nativeViews->ActiveView();
    EXPECT_FLOAT_EQ(view.GetNode().Find("panel/leaveFeedBackGroup")->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    Tap("panel/leaveFeedBackGroup/leave/leaveFeedbackButton");
    Run(1);
    EXPECT_FALSE(nativeViews->NowActive());
    EXPECT_EQ(Count("Support.ShowHelpCenter"), 1);
    // Neither the feedback tap nor the closing of the view may send another answer.
    EXPECT_EQ(Count("rated"), 1);
}

TEST_F(PluginRequests, FiveHeartsOpenTheStoreReviewAndCloseTheView)
{
    Ask("RateUs.ShowCustomPopup", "rated");
    Heart(4);
    Tap("panel/rateUsGroup/submit/submitButton");
    Run(1);
    EXPECT_EQ(Calls("rated"), std::vector<std::string>{R"(rated {"rating":5,"leaveFeedback":false})"});
    // Five hearts go straight to the store review, while the lower rating above keeps the view
    // open to offer feedback.
    EXPECT_EQ(Count("External.OpenAppReview"), 1);
    EXPECT_FALSE(nativeViews->NowActive());
}

/// A second request while the prompt is open closes it first, which answers the first request; the
/// player's rating then goes to the second.
TEST_F(PluginRequests, ASecondRatingRequestKeepsThePlayersRating)
{
    Ask("RateUs.ShowCustomPopup", "first");
    Ask("RateUs.ShowCustomPopup", "second");
    EXPECT_EQ(Calls("first"), std::vector<std::string>{R"(first {"rating":null,"leaveFeedback":false})"});
    ASSERT_TRUE(nativeViews->NowActive());
    Heart(3);
    Tap("panel/rateUsGroup/submit/submitButton");
    EXPECT_EQ(Calls("second"), std::vector<std::string>{R"(second {"rating":4,"leaveFeedback":false})"});
    // Closing after a rating must not add a skipped answer for either request.
    Back();
    Run(1);
    EXPECT_EQ(Count("second"), 1);
    EXPECT_EQ(Count("first"), 1);
}

TEST_F(PluginRequests, TheConsentScreensAnswerOnceTheLastIsThroughAndTheLaterOfTwoSequencesCounts)
{
    Remote(R"({"variables":{"IDFAPopupType":"twoStep"}})");
    Ask("IDFA.ShowConsistentPopup", "done");
    // Three titles, in the order of the later "twoStep" sequence; the earlier one has two screens
    // and starts with "Your privacy matters".
    const std::vector<std::string> titles = {"One more step", "Your privacy matters", "One more step"};
    for (const auto& title : titles)
    {
        // Checked before every tap, the last included, so the answer can come only from leaving
        // the final screen.
        EXPECT_EQ(Count("done"), 0);
        EXPECT_EQ(ShownTitle(), title);
        Tap("panel/actions/continueButton");
    }
    Run(0.5);
    EXPECT_FALSE(nativeViews->NowActive());
    EXPECT_EQ(Count("done"), 1);
    Ask("IDFA.ShowConsistentPopup", "again");
    EXPECT_EQ(ShownTitle(), "One more step") << "a second request starts at the first screen";
    Tap("panel/actions/continueButton");
    EXPECT_EQ(ShownTitle(), "Your privacy matters");
}

TEST_F(PluginRequests, AConsentRequestIsAnsweredOnceHoweverItsViewCloses)
{
    Remote(R"({"variables":{"IDFAPopupType":"unknown type"}})"); // the last "native" sequence
    // The third way sends a new consent request while the first is open, which must answer "done"
    // and open a view of its own for "next".
    const std::vector<std::function<void()>> closes = {
        [this] { Back(); }, [this] { loop.tasks.Forget(nativeViews->ShowView<bridge::PleaseWaitPopup>()); },
        [this] { Ask("IDFA.ShowConsistentPopup", "next"); }};
    for (const auto& close : closes)
    {
        const auto before = Count("done");
        Ask("IDFA.ShowConsistentPopup", "done");
        EXPECT_EQ(ShownTitle(), "Keep the game free");
        close();
        Run(1);
        EXPECT_EQ(Count("done"), before + 1);
        // Closes whatever took the consent view's place. In the last round that is the view for
        // "next", which gets its single answer this way.
        nativeViews->HideActiveView();
        Run(1);
    }
    EXPECT_EQ(Count("next"), 1);
    // One answer for each of the three ways, so the later hides added none.
    EXPECT_EQ(Count("done"), 3);
}

TEST_F(PluginRequests, NothingToShowAnswersAtOnceAndNotificationsAreGranted)
{
    Remote(R"({"variables":{"IDFAPopupType":"none"}})");
    // The chosen sequence has no screens, so the request is answered without opening a view; the
    // plug-in must not be left waiting.
    Ask("IDFA.ShowConsistentPopup", "done");
    EXPECT_EQ(Count("done"), 1);
    EXPECT_FALSE(nativeViews->NowActive());
    Ask("Notification.RequestAuthorization", "permission");
    EXPECT_EQ(Calls("permission"), std::vector<std::string>{R"(permission {"granted":true})"});
}

TEST_F(PluginRequests, AConfigurationWithoutANativeSequenceShowsNothing)
{
    // Text that is not JSON parses to a configuration without sequences instead of throwing, and
    // looking up "native" then gives an empty sequence.
    bridge::IdfaStarter bare({*nativeViews, facade.IDFA(), remote}, bridge::IdfaSequenceConfig::Parse("not json"));
    EXPECT_TRUE(bridge::IdfaStarter::IsEmptySequence(bare.GetSequence("native")));
}

} // namespace

} // namespace shell::testing
