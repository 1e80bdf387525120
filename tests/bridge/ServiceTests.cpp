/*
 * Drives the facade's services against a recording native side and checks the values they return,
 * the JSON they send and the lines they log. A test pushes plugin messages in with Invoke, answers
 * outgoing questions with Reply, and moves time on with frames of a chosen length. The fixture
 * launches the app first, because incoming messages need a channel that the first outgoing call
 * opens. The delayed-interstitial tests build on the same fixture and step through a poll of state
 * questions and frames.
 */
#include "BridgeFixture.h"

namespace bridge::test
{

class Services : public BridgeFixture
{
protected:
    void SetUp() override { facade.App().Launch({}); }

    void Update(const std::string& variables) { native->Invoke("RemoteConfig.Update", variables); }
};

TEST_F(Services, RemoteConfigurationConvertsByTheTable)
{
    auto& config = facade.RemoteConfig();
    EXPECT_EQ(config.Get("n", 7), 7) << "no update yet";
    // Read as int, 2.5 gives 2 and 3.5 gives 4: ties go to the even neighbour. Rounding half up
    // would give 3 and 4, and truncation 2 and 3, so the pair tells the three apart.
    Update(R"({"variables":{"half":2.5,"tie":3.5,"text":"12","bad":"abc","big":4294967296,"yes":" TRUE ",
               "flag":true,"zero":0,"null":null,"obj":{}}})");
    EXPECT_EQ(config.Get("half", 0), 2);
    EXPECT_EQ(config.Get("tie", 0), 4);
    EXPECT_EQ(config.Get("text", 0), 12);
    EXPECT_EQ(config.Get("flag", 0), 1);
    // Blanks around the word and its letter case do not matter when text is read as a bool.
    EXPECT_TRUE(config.Get("yes", false));
    // The default is the opposite of the expected answer, so a fallback could not pass for a
    // conversion.
    EXPECT_FALSE(config.Get("zero", true));
    EXPECT_EQ(config.Get("flag", "x"), "True");
    EXPECT_EQ(config.Get("null", "x"), "x");
    EXPECT_EQ(config.Get("missing", 5), 5);
    // Cleared so that the count of debug lines below covers just the three failing reads.
    log.Clear();
    EXPECT_EQ(config.Get("bad", 9), 9);
    // 4294967296 is 2^32, one past what 32 unsigned bits hold. It has to give the default 9, not a
    // wrapped 0.
    EXPECT_EQ(config.Get("big", 9), 9);
    EXPECT_EQ(config.Get("obj", "x"), "x");
    EXPECT_TRUE(log.Contains(">>> RemoteConfigService::GET<int>(bad, 9)"));
    EXPECT_EQ(log.Lines(engine::LogLevel::Debug).size(), 6U) << log.All();

    // An update replaces the whole set instead of merging into it: "text" was 12 a moment ago and
    // now falls back to 0.
    Update(R"({})");
    EXPECT_EQ(config.Get("text", 0), 0) << "an update without variables brings the defaults back";
}

TEST_F(Services, TheRatingAnswerIsClampedAndOneShot)
{
    std::shared_ptr<ShowCustomPopupEventCompletion> completion;
    auto subscription = facade.RateUs().OnShowCustomPopup.Subscribe(
        [&](const RateUsService::ShowCustomPopupEventArgs& args) { completion = args.Completion; });
    // Each row holds the rating given, the feedback flag, the JSON sent and whether a complaint is
    // logged. Ratings are held to 1 to 5, so 7 goes out as 5 and 0 as 1, while 3 passes unchanged
    // and unreported.
    const std::vector<std::tuple<std::optional<int>, bool, std::string, bool>> cases = {
        {7, true, R"({"rating":5,"leaveFeedback":true})", true},
        {0, false, R"({"rating":1,"leaveFeedback":false})", true},
        {3, false, R"({"rating":3,"leaveFeedback":false})", false},
    };
    for (const auto& [rating, feedback, wire, reported] : cases)
    {
        log.Clear();
        native->Invoke("RateUs.ShowCustomPopup", "", "rated");
        // Counted after the request has come in, so the difference below is what the completion
        // alone sent.
        const auto sent = native->calls.size();
        completion->SetResult(rating, feedback);
        // The second answer differs from every row, so it would show in the data as well as in the
        // number of calls if it went out.
        completion->SetResult(2, true);
        EXPECT_EQ(native->calls.size(), sent + 1);
        EXPECT_EQ(LastCall().data, wire);
        // The message quotes the rating as the game gave it, such as 7, not the clamped 5.
        EXPECT_EQ(log.Contains("RateUs CustomPopup resulting rating is invalid: " + std::to_string(*rating)), reported);
    }
}

TEST_F(Services, PlayTimeIsCountedFromTheLastStartOrResume)
{
    // With no start before it, a pause reports zero instead of failing.
    facade.Game().ReportPause();
    EXPECT_EQ(LastCall().data, R"({"gameTime":0.0})");
    facade.Game().ReportStart();
    loop.RunFrame(1.5);
    facade.Game().ReportPause();
    EXPECT_EQ(LastCall().data, R"({"gameTime":1.5})");
    // The pause has already taken the 1.5 seconds, so completing right after it reports 0.0 and
    // counts nothing twice.
    facade.Game().ReportComplete(false);
    EXPECT_EQ(LastCall().data, R"({"gameTime":0.0,"hasWon":false})");
}

TEST_F(Services, AppInfoIsAskedUntilAReplyBringsOne)
{
    std::vector<std::optional<AppInfo>> answers;
    const auto ask = [&] { facade.App().GetAppInfo([&](auto info) { answers.push_back(info); }); };
    const auto asked = [&] {
        return std::ranges::count_if(native->calls, [](const auto& call) { return call.method == "App.GetAppInfo"; });
    };
    std::ptrdiff_t questions = 0;
    // A null, a missing key and text that is no JSON all reach the callback as an empty optional,
    // and none of them is kept as the answer.
    for (const char* without : {R"({"appInfo":null})", "{}", "not json"})
    {
        ask();
        EXPECT_EQ(asked(), ++questions) << "asked again after a reply without app info";
        native->Reply("App.GetAppInfo", without);
        EXPECT_FALSE(answers.back().has_value()) << without;
    }
    ask();
    native->Reply("App.GetAppInfo", R"({"appInfo":{"buildNumber":"41","versionNumber":"1.2"}})");
    ask();
    ask();
    // The loop asked three questions and the first ask after it a fourth. The two later asks are
    // answered from the kept info with no reply needed, which makes six answers in all.
    EXPECT_EQ(asked(), questions + 1) << "the first app info is kept";
    ASSERT_EQ(answers.size(), 6U);
    EXPECT_EQ(answers[5]->buildNumber, "41");
}

class DelayedInterstitial : public Services
{
protected:
    int loading = 0;
    // Empty until the completion callback runs, which keeps "not finished" apart from "finished
    // without showing".
    std::optional<bool> completed;

    void Show(float maxLoadTime, std::function<void(AdsService::ShowNow)> onReady = {})
    {
        facade.Ads().ShowDelayedInterstitial(
            "gameStart", maxLoadTime, [&] { ++loading; }, std::move(onReady), [&](bool shown) { completed = shown; });
    }
    void AnswerState(const std::string& state)
    {
        // A frame of zero seconds lets waiting work go on without using up any of the load time.
        loop.RunFrame(0);
        native->Reply("Ads.GetInterstitialState", state);
    }
    int StateQuestions() const
    {
        return static_cast<int>(std::ranges::count_if(
            native->calls, [](const auto& call) { return call.method == "Ads.GetInterstitialState"; }));
    }
};

TEST_F(DelayedInterstitial, GivesUpAfterItsLoadTime)
{
    Show(3);
    for (int second = 0; second < 3; ++second)
    {
        AnswerState(R"({"canBeShown":false,"failReason":"noAd"})");
        loop.RunFrame(1.0);
    }
    // This tests whether the optional holds a value, not the bool inside it: three seconds have
    // passed, but one last question is still open.
    EXPECT_FALSE(completed);
    AnswerState(R"({"canBeShown":false,"failReason":"noAd"})");
    EXPECT_EQ(loading, 1);
    // Asked at 0, 1, 2 and 3 seconds. The loading callback ran just once across all of them.
    EXPECT_EQ(StateQuestions(), 4);
    EXPECT_EQ(LastCall().method, "Ads.LogInterstitialFail");
    EXPECT_EQ(LastCall().data, R"({"position":"gameStart","reason":"noAd"})");
    EXPECT_EQ(completed, false);
}

TEST_F(DelayedInterstitial, AnotherFailureEndsAtOnce)
{
    Show(3);
    // Without the "noAd" reason there is nothing to wait for, so the first answer ends the attempt
    // and loading is never announced.
    AnswerState(R"({"canBeShown":false})");
    EXPECT_EQ(LastCall().data, R"({"position":"gameStart","reason":null})");
    EXPECT_EQ(completed, false);
    EXPECT_EQ(loading, 0);
}

TEST_F(DelayedInterstitial, ShowsWhenTheGameSaysSoOnce)
{
    AdsService::ShowNow showNow;
    Show(3, [&](AdsService::ShowNow now) { showNow = std::move(now); });
    AnswerState(R"({"canBeShown":true})");
    ASSERT_TRUE(showNow);
    // A positive state only hands the game this function. The ad is requested when the game calls
    // it, and the second call does nothing.
    showNow();
    showNow();
    EXPECT_EQ(std::ranges::count_if(native->calls, [](const auto& c) { return c.method == "Ads.ShowInterstitial"; }),
              1);
    native->Reply("Ads.ShowInterstitial", R"({"wasShown":true})");
    EXPECT_EQ(completed, true);
}

} // namespace bridge::test

namespace bridge::test
{

TEST_F(Services, TaskFormsCompleteWithTheReplyAndNeverFail)
{
    auto rewarded = facade.Ads().ShowRewardedAsync("customize");
    auto consent = facade.GDPR().IsConsentRequiredAsync();
    auto web = facade.External().OpenWebViewAsync("https://example.org/privacy");
    EXPECT_FALSE(rewarded.IsDone());
    // The two flags differ, so a mix-up between them would be noticed.
    native->Reply("Ads.ShowRewarded", R"({"wasShown":true,"shouldReward":false})");
    native->Reply("GDPR.IsConsentRequired", "}{");
    native->Reply("External.OpenWebView", "");
    // No frame has run since the replies: the tasks complete inside the reply itself, even for
    // broken or empty data.
    ASSERT_TRUE(rewarded.IsDone() && consent.IsDone() && web.IsDone());
    const auto result = rewarded.Result();
    EXPECT_TRUE(result.WasShown);
    EXPECT_FALSE(result.ShouldReward);
    EXPECT_FALSE(consent.Failed());
    EXPECT_FALSE(consent.Result()) << "a broken reply gives the default";
}

} // namespace bridge::test
