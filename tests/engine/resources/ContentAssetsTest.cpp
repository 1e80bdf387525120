/*
 * Loads small made-up objects through ContentAssets to check its caching and its failures. A
 * loader registered for a key prefix builds the object, and a coroutine awaits it while the test
 * runs frames until the task is done.
 */
#include "engine/resources/ContentAssets.h"

#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace
{

struct CardFaces
{
    std::string style;
    std::vector<int> pictures;
};

// assets and into must outlive the task, which writes the result through into when the load is
// done.
engine::Task<> Fetch(engine::ContentAssets& assets, std::string key, std::shared_ptr<CardFaces>* into)
{
    *into = co_await assets.Load<CardFaces>(std::move(key));
}

class ContentAssetsTest : public ::testing::Test
{
protected:
    ContentAssetsTest()
    {
        // Gets the whole key, not the part after the prefix: "Content/CardFaces/" has 18
        // characters, so substr(18) leaves Classic.asset. It runs on a worker, hence the atomic
        // counter.
        assets.Register<CardFaces>("Content/CardFaces/", [this](const std::string& key) {
            ++loads;
            if (key.ends_with("Broken.asset"))
                throw std::runtime_error("damaged");
            return std::make_shared<CardFaces>(CardFaces{key.substr(18), std::vector<int>(52)});
        });
    }
    // Ends the tasks while assets and loads still exist; declared after loop, they are destroyed
    // before it.
    ~ContentAssetsTest() override { loop.tasks.Shutdown(); }

    /// Frames until the task is done, with a second of real time at most for the workers.
    void Finish(const engine::Task<>& task)
    {
        for (int i = 0; i < 1000 && !task.IsDone(); ++i)
        {
            loop.tasks.WaitForJobs(std::chrono::milliseconds(1));
            loop.Frame();
        }
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(task.IsDone());
    }

    support::FrameLoop loop;
    engine::ContentAssets assets{loop.tasks, loop.log};
    std::atomic<int> loads = 0;
};

TEST_F(ContentAssetsTest, LoadsOnAWorkerOnceForEveryoneAskingAndAgainAfterRelease)
{
    std::shared_ptr<CardFaces> first, second;
    auto a = Fetch(assets, "Content/CardFaces/Classic.asset", &first);
    // Asked for before the first load is finished, so both must share one load and one object.
    auto b = Fetch(assets, "Content/CardFaces/Classic.asset", &second);
    EXPECT_FALSE(a.IsDone()); // the load is out on a worker
    Finish(a);
    Finish(b);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->style, "Classic.asset");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(assets.IsLoaded("Content/CardFaces/Classic.asset"));

    const std::weak_ptr<CardFaces> watch = first;
    assets.Release("Content/CardFaces/Classic.asset");
    // The cache's share went with Release; these two are the last.
    first = second = nullptr;
    EXPECT_TRUE(watch.expired()); // the memory is given back
    auto c = Fetch(assets, "Content/CardFaces/Classic.asset", &first);
    Finish(c);
    EXPECT_EQ(loads, 2);
}

TEST_F(ContentAssetsTest, AnUnknownKeyOrAFailedLoadGivesNothingAndSaysSo)
{
    // Starts non-null, so that a null afterwards proves that the task wrote its result.
    std::shared_ptr<CardFaces> faces = std::make_shared<CardFaces>();
    auto unknown = Fetch(assets, "Content/CardBack/Blue.asset", &faces);
    Finish(unknown);
    EXPECT_EQ(faces, nullptr);
    faces = std::make_shared<CardFaces>();
    auto broken = Fetch(assets, "Content/CardFaces/Broken.asset", &faces);
    Finish(broken);
    EXPECT_EQ(faces, nullptr);
    EXPECT_FALSE(assets.IsLoaded("Content/CardFaces/Broken.asset"));
    EXPECT_EQ(loop.sink.Count(engine::LogLevel::Error), 2);
}

} // namespace
