/*
 * Sets up a CustomizationManager on in-memory files and fake views, so that tests can start it,
 * click items and compare the bytes it stores. The constructor writes a small set of
 * configurations and contents; a test may change them or the saved files before Start, which runs
 * the manager's initialization to its end. AttachViews then needs the started manager and gives it
 * one fake page per content type, and Click needs those pages. Work runs partly on worker jobs, so
 * the helpers alternate between waiting for jobs and running frames. The destructor checks the
 * number of logged errors.
 */
#pragma once

#include "engine/resources/ContentAssets.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "foundation/ads/INoAdsView.h"
#include "foundation/ads/IRewardedAds.h"
#include "foundation/collections/SharedRandom.h"
#include "foundation/io/LoadingBinary.h"
#include "game/controller/IInputLock.h"
#include "shell/customization/CustomizationManager.h"
#include "shell/customization/CustomizationPagesTabBar.h"
#include "shell/customization/ICustomizationPageView.h"
#include "support/FakeServices.h"
#include "support/FrameLoop.h"
#include "support/RecordingRenderer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace shell::testing
{

// Counts locks instead of keeping a flag, so nested locks need as many unlocks. Tests compare
// `held` with 0 at the end: a positive value means a missing unlock, a negative one an unlock too
// many.
class CountingLock final : public game::IInputLock
{
public:
    void LockTouches() override { ++held; }
    void UnlockTouches() override { --held; }
    [[nodiscard]] bool Unlocked() const override { return held == 0; }
    int held = 0;
};

/// A video that ends as told, counted.
class ScriptedVideo final : public foundation::IRewardedAds, public foundation::INoAdsView
{
public:
    engine::Task<foundation::RewardedVideoResult> ShowRewardedAsync(std::string placement) override
    {
        placements.push_back(std::move(placement));
        co_return result;
    }
    engine::Task<> ShowNoAdsViewAsync() override
    {
        ++noAdsViews;
        co_return;
    }
    engine::Task<> HideActiveViewAsync() override { co_return; }

    // The first flag says whether a video was shown, the second whether it earned the reward:
    // {true, false} is a video closed early, {false, false} no video at all.
    foundation::RewardedVideoResult result{true, true};
    std::vector<std::string> placements;
    int noAdsViews = 0;
};

// Remembers the last value given by each setter, so a test reads the state that the player would
// see.
class FakeItemView final : public ICustomizationItemView
{
public:
    [[nodiscard]] bool Selected() const override { return selected; }
    void SetActiveSelection(bool active) override { selected = active; }
    void SetActiveRewardMark(bool active) override { locked = active; }
    void SetPreviewSprite(std::shared_ptr<const engine::Sprite> sprite) override { preview = std::move(sprite); }
    void SetViewPosition(float x, float y) override { position = {x, y}; }
    void SetOnClickAction(std::function<void()> action) override { click = std::move(action); }

    bool selected = false;
    bool locked = false;
    std::shared_ptr<const engine::Sprite> preview;
    glm::vec2 position{};
    // Empty until the manager sets an action; calling it before that throws
    // std::bad_function_call.
    std::function<void()> click;
};

class FakePageView final : public ICustomizationPageView
{
public:
    FakePageView(ContentType type, bool multiple) : type(type), multiple(multiple) {}
    [[nodiscard]] ContentType GetContentType() const override { return type; }
    [[nodiscard]] bool MultipleSelection() const override { return multiple; }
    // The items are held by pointer, so the reference returned here stays valid when later items
    // make the vector grow.
    ICustomizationItemView& CreateItem() override { return *items.emplace_back(std::make_unique<FakeItemView>()); }
    void SetContentHeight(float value) override { height = value; }
    void SetActivePage(bool value) override { active = value; }
    void ResetScrollPosition() override {}

    ContentType type;
    bool multiple;
    std::vector<std::unique_ptr<FakeItemView>> items;
    float height = 0;
    bool active = false;
};

/// The manager over files in memory, small configuration resources of its own and the built pictures.
class CustomizationFixture : public ::testing::Test
{
protected:
    static constexpr const char* Resources = "/resources";

    // Tests address items by their place in these lists: for CardBack, 0 is Default, 1 is BackNavy
    // and 2 is BackGold, the locked one. Inserting an item shifts the indexes used in Click and
    // Items().
    CustomizationFixture()
    {
        pictures.LoadCatalogue();
        Config("CardFaces", {{"Default", true}});
        Content("CardFaces", "Default",
                {{"cardFaces", {{"sprites", {"Cards/Classic/Hearts.1", "Cards/Classic/Spades.13"}}}}});
        Config("CardBack", {{"Default", true}, {"BackNavy", true}, {"BackGold", false}});
        for (const auto* key : {"Default", "BackNavy", "BackGold"})
            Content("CardBack", key, {{"backOfACard", std::string("Backs/") + key}});
        // The default background is locked here while TableBlue is open, which lets a test see
        // that becoming the default unlocks an item.
        Config("Background", {{"Default", false}, {"TableBlue", true}});
        for (const auto* key : {"Default", "TableBlue"})
            Content("Background", key, {{"backgroundTemplate", {{"picture", std::string("Backgrounds/") + key}}}});
        Config("CardsWinAnimation", {{"Default", true}, {"WinHeart", true}});
        for (const auto* key : {"Default", "WinHeart"})
            Content("CardsWinAnimation", key, WinPath());
    }
    // Tasks are shut down and scenes cleared while the members they may use still exist, since
    // members are destroyed only after this body. Errors logged up to this point are part of the
    // count.
    ~CustomizationFixture() override
    {
        loop.tasks.Shutdown();
        scenes.Clear();
        EXPECT_EQ(loop.sink.Count(engine::LogLevel::Error), expectedErrors) << "an unexpected error was logged";
    }

    static nlohmann::json WinPath()
    {
        // A braced list whose elements are all pairs starting with a string becomes a JSON object;
        // the number pairs of `path` do not, so they stay arrays.
        return {
            {"cardsWinAnimation",
             {{"type", "LinePathEndAnimation"}, {"speed", 900}, {"loops", 2}, {"path", {{0, 0}, {100, 0}, {0, 100}}}}}};
    }

    void Write(engine::IFiles& files, const std::string& path, const std::string& text)
    {
        files.Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // Adds one configuration to the type and rewrites both of its files from what has been
    // gathered so far. A second call with another configKey keeps the first configuration and
    // lists the item data of repeated keys again, with the same preview.
    void Config(const std::string& type, std::vector<std::pair<std::string, bool>> items,
                const char* configKey = "Default")
    {
        // A missing entry starts as null; indexing it by a string makes it an object, and
        // push_back below makes "configs" an array.
        auto& configs = configAssets[type]["configs"];
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [key, open] : items)
            list.push_back({{"itemKey", key}, {"itemConfig", {{"isOpenedByDefault", open}}}});
        configs.push_back({{"configKey", configKey}, {"items", list}});
        Write(resources, std::string(Resources) + "/Customization/Configs/" + type + ".json",
              configAssets[type].dump());
        auto& datas = contentData[type]["itemDatas"];
        for (const auto& [key, open] : items)
            datas.push_back({{"itemData", {{"previewSprite", "Previews/" + type + "/" + key}}}, {"itemKey", key}});
        Write(resources, std::string(Resources) + "/Customization/Content/" + type + ".json", contentData[type].dump());
    }
    // Replaces the whole asset, so a test can spoil the content of one item after the constructor
    // has written a good one.
    void Content(const std::string& type, const std::string& key, const nlohmann::json& asset)
    {
        Write(resources, std::string(Resources) + "/Content/" + type + "/" + key + ".asset.json", asset.dump());
    }

    std::unique_ptr<CustomizationManager> MakeManager()
    {
        // The manager gets the remote values through a callback that copies `remote` when asked,
        // so a test can assign them at any time before they are read.
        auto made = std::make_unique<CustomizationManager>(
            CustomizationManager::Needs{loop.tasks, loop.log, pictures, content, loading, resources, Resources, random,
                                        lock, [this] { return remote; }});
        made->connections.rewarded = &video;
        made->connections.noAdsView = &video;
        return made;
    }

    /// Frames, letting the workers finish, until the task is done.
    template <typename T>
    void Await(engine::Task<T>& task)
    {
        // The limit is in real time because worker jobs do not follow the frame clock; a task that
        // never ends fails the test after 10 seconds instead of hanging it.
        const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsDone() && std::chrono::steady_clock::now() < give)
        {
            loop.tasks.WaitForJobs(std::chrono::milliseconds(5));
            loop.Frame();
        }
        // A fatal failure returns from this function only; the calling test runs on.
        ASSERT_TRUE(task.IsDone());
    }

    // Works as a restart too, since the saved files outlive the manager. Tests that start more
    // than once reset the old manager first, because otherwise it would still exist while the new
    // one is made.
    CustomizationManager& Start()
    {
        manager = MakeManager();
        auto init = manager->InitializeAsync();
        Await(init);
        return *manager;
    }

    /// Hands the manager page views, as the window does on its first frame.
    void AttachViews()
    {
        scenes.RegisterScene("Main", [](engine::Node&) {});
        auto& root = scenes.Load("Main").Root();
        auto& tabs = root.AddComponent<CustomizationPagesTabBar>(std::vector<CustomizationPageTab*>{}, nullptr);
        // Only the win animations allow several selected items at once. Pages are appended, so a
        // test that attaches views again must clear `pages` first.
        for (const auto type : AllContentTypes)
            pages.push_back(std::make_unique<FakePageView>(type, type == ContentType::CardsWinAnimation));
        std::vector<ICustomizationPageView*> views;
        for (auto& page : pages)
            views.push_back(page.get());
        auto attach = manager->InitializeViewsAsync(views, tabs);
        Await(attach);
    }

    // Relies on AllContentTypes listing the types in the order of their enum values. Throws
    // std::out_of_range if no views were attached.
    FakePageView& PageOf(ContentType type) { return *pages.at(static_cast<std::size_t>(type)); }
    void Click(ContentType type, std::size_t index)
    {
        PageOf(type).items.at(index)->click();
        // A click that starts nothing leaves the loop at once. Otherwise it goes on while touches
        // are locked or jobs are out, for at most 200 rounds.
        for (int i = 0; i < 200 && (lock.held || loop.tasks.JobsOut()); ++i)
        {
            loop.tasks.WaitForJobs(std::chrono::milliseconds(5));
            loop.Frame();
        }
    }

    [[nodiscard]] std::string Bytes(const std::string& path) const
    {
        const auto read = files.Read(path);
        return read ? std::string(read->begin(), read->end()) : "<none>";
    }

    // The order matters: members built later take references to earlier ones, and destruction runs
    // backwards, so the manager goes before the services it was given.
    support::FrameLoop loop;
    engine::Scenes scenes{loop.log};
    support::MemoryFiles files;
    support::MemoryFiles resources;
    foundation::LoadingBinary loading{files};
    support::RecordingRenderer renderer;
    engine::Pictures pictures{renderer, loop.log, QUORENDIL_ASSETS};
    engine::ContentAssets content{loop.tasks, loop.log};
    foundation::SharedRandom random{3};
    CountingLock lock;
    ScriptedVideo video;
    CustomizationRemote remote;
    std::map<std::string, nlohmann::json> configAssets;
    std::map<std::string, nlohmann::json> contentData;
    std::unique_ptr<CustomizationManager> manager;
    std::vector<std::unique_ptr<FakePageView>> pages;
    // A test that provokes logged errors sets this to their exact number; fewer errors fail as
    // well as more.
    int expectedErrors = 0;
};

} // namespace shell::testing
