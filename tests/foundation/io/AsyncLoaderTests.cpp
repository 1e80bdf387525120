/*
 * Runs the asynchronous loaders and the serializer on the frame loop's task runner against
 * in-memory files. Each call returns a task at once; a test then drives frames until the task is
 * done and reads its result. Missing files, empty paths and unreadable documents end as an empty
 * result, not as an exception.
 */
#include "foundation/io/LoadingLocal.h"
#include "foundation/io/LoadingStreaming.h"
#include "foundation/io/SerializerAsync.h"
#include "support/FaultyFiles.h"
#include "support/FrameLoop.h"

#include <gtest/gtest.h>

#include <sstream>

namespace foundation
{
namespace
{

struct Note
{
    static constexpr std::string_view TypeTag = "Note";
    std::string text;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Note, text)
    friend bool operator==(const Note&, const Note&) = default;
};

class AsyncLoaders : public ::testing::Test
{
protected:
    /// Frames until the task is done, at most a few seconds of them.
    template <typename T>
    T Finish(engine::Task<T>& task)
    {
        // The frames let the loop deliver finished work, and the short sleep gives the worker time
        // to do it. The limit of 600 keeps a task that never ends from hanging the whole run.
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame)
        {
            loop.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An ASSERT would not compile here, since it returns without a value and this function has
        // to return one.
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    support::FrameLoop loop;
    support::FaultyFiles files;
};

TEST_F(AsyncLoaders, LocalReadsRunOnAWorkerAndEmptyPathsEndAtOnce)
{
    files.Put("Network/Requests/levels.cache", {'{', '}'});
    const LoadingLocal local(files);
    auto empty = local.LoadFileStringAsync(loop.tasks, "");
    // No frame has run yet, so an empty path is answered without going to a worker.
    EXPECT_TRUE(empty.IsDone());
    EXPECT_EQ(empty.Result(), std::nullopt);
    auto text = local.LoadFileStringAsync(loop.tasks, "Network/Requests/levels.cache");
    EXPECT_EQ(Finish(text), "{}");
    auto missing = local.LoadFileBytesAsync(loop.tasks, "Network/none.cache");
    EXPECT_EQ(Finish(missing), std::nullopt);
}

TEST_F(AsyncLoaders, StreamingReadsComeFromTheShippedFolder)
{
    // The loader is given the folder and a bare name, so this full path is what it must put
    // together from the two.
    files.Put("/game/streaming/WebSettings.json", {'o', 'k'});
    LoadingStreaming streaming(files, loop.tasks, "/game/streaming");
    auto text = streaming.LoadFileString("WebSettings.json");
    EXPECT_EQ(Finish(text), "ok");
    auto none = streaming.LoadFileBytes("");
    EXPECT_EQ(Finish(none), std::nullopt);
}

TEST_F(AsyncLoaders, TheSerializerWorksOnAWorkerToo)
{
    SerializerAsync serializer(files, loop.tasks);
    auto saved = serializer.Serialize(std::filesystem::path("/data/note.bin"), Note{"hello"});
    EXPECT_TRUE(Finish(saved));
    // The empty note is the fallback; getting hello back proves the value came from the file.
    auto loaded = serializer.Deserialize(std::filesystem::path("/data/note.bin"), Note{});
    EXPECT_EQ(Finish(loaded), Note{"hello"});

    std::stringstream stream;
    auto written = serializer.Serialize(stream, Note{"in memory"});
    // The write has to finish before the read starts, because both tasks use the same stream,
    // which must also outlive them.
    Finish(written);
    auto read = serializer.Deserialize<Note>(stream);
    EXPECT_EQ(Finish(read), Note{"in memory"});
    std::stringstream junk("not a document");
    auto failed = serializer.Deserialize<Note>(junk);
    EXPECT_EQ(Finish(failed), std::nullopt);
}

} // namespace
} // namespace foundation
