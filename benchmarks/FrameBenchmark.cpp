// The frame budgets: a frame of 52 tweened cards (the win animation's load) without the renderer's own time,
// and a still table, which must draw nothing.

#include "engine/core/Engine.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "support/FakeServices.h"
#include "support/RecordingLogSink.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace
{

/// Takes the draw calls and does nothing with them, so that only the engine's own time is measured.
class NullRenderer final : public engine::IRenderer
{
public:
    // Keeps the size alone and no pixels, so a texture costs next to nothing here, however large
    // its bitmap.
    class Texture final : public engine::ITexture
    {
    public:
        explicit Texture(glm::ivec2 size) : _size(size) {}
        [[nodiscard]] glm::ivec2 Size() const override { return _size; }

    private:
        glm::ivec2 _size;
    };

    std::shared_ptr<engine::ITexture> CreateTexture(const engine::Bitmap& bitmap) override
    {
        return std::make_shared<Texture>(glm::ivec2(bitmap.width, bitmap.height));
    }
    [[nodiscard]] glm::ivec2 OutputSize() const override { return {1080, 1920}; }
    // Counts the frames the engine begins to draw, not the calls of Table::Frame; the still
    // table's figure rests on that difference.
    void BeginFrame(glm::vec4) override { ++frames; }
    void Draw(const engine::DrawCommand&) override { ++draws; }
    void SetClip(std::optional<engine::PixelRect>) override {}
    void EndFrame() override {}

    long frames = 0;
    long draws = 0;
};

/// An engine over fakes, with a table of 52 cards on the felt.
class Table
{
public:
    explicit Table(bool moving)
    {
        auto services = _fakes.Services();
        // The fakes supply every service but the renderer, for which the table passes its own
        // counting one.
        _engine = std::make_unique<engine::Engine>(
            engine::EngineServices{services.events, _renderer, services.text, services.clock, services.preferences,
                                   services.files, services.http, services.reachability, services.audio,
                                   services.vibration, services.notifications, services.java, services.screen,
                                   services.clipboard},
            _log, QUORENDIL_ASSETS);
        _engine->GetPictures().SetDensity(0.96f);
        // The builder captures `this`, so the Table must stay at the address where it was
        // constructed.
        _engine->GetScenes().RegisterScene("Table", [this, moving](engine::Node& root) { Build(root, moving); });
        _engine->GetScenes().Load("Table");
        // Run here, the first frame stays out of the timed loop. FrameOf52TweenedCards takes it
        // off again with its `- 1`, so the two must change together.
        Frame();
    }

    void Frame()
    {
        // The fake clock moves by hand, so a frame steps the game by 1/60 s however long it really
        // took.
        _fakes.clock.Advance(1.0 / 60);
        _engine->Frame();
    }

    NullRenderer& Renderer() { return _renderer; }

private:
    void Build(engine::Node& root, bool moving)
    {
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::CanvasScaler>(glm::vec2(1125, 2436), 0.0f);
        auto& pictures = _engine->GetPictures();
        auto& felt = root.AddChild("felt");
        felt.Rect().SetAnchors({0, 0}, {1, 1});
        if (pictures.Has("Backgrounds/Default"))
            felt.AddComponent<engine::Image>(pictures.Get("Backgrounds/Default"));
        static constexpr std::array suits{"Hearts", "Diamonds", "Clubs", "Spades"};
        for (int i = 0; i < 52; ++i)
        {
            auto& card = felt.AddChild("card" + std::to_string(i));
            card.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}).SetSizeDelta({150, 222});
            // Seven columns centred on the felt, x from -480 to 480, and eight rows going down:
            // card 51 has column 2 and row 7, so it lies at (-160, 180).
            card.Rect().SetAnchoredPosition({(i % 7 - 3) * 160.0f, 600 - (i / 7) * 60.0f});
            // Four cards share a number, one of each suit: card 0 is Hearts.1, card 51 is
            // Spades.13.
            const auto face = std::string("Cards/Classic/") + suits[i % 4] + "." + std::to_string(i / 4 + 1);
            // A face missing from the assets leaves the card with a null picture instead of
            // stopping the benchmark.
            card.AddComponent<engine::Image>(pictures.Has(face) ? pictures.Get(face) : nullptr);
            if (moving)
                Animate(card, i);
        }
    }

    /// A flight across the table and a turn, back and forth for ever, as the end of a game throws its cards.
    void Animate(engine::Node& card, int index)
    {
        auto& rect = card.Rect();
        auto& tweens = _engine->GetTweens();
        // Odd cards fly right and even ones left, to heights from -700 (card 0) to -190 (card 51).
        // The durations differ too, from 0.8 s to 1.31 s, so the cards drift out of step.
        const glm::vec2 away{(index % 2 ? 1 : -1) * 400.0f, -700.0f + index * 10.0f};
        tweens
            .To<glm::vec2>([&rect] { return rect.AnchoredPosition(); },
                           [&rect](glm::vec2 v) { rect.SetAnchoredPosition(v); }, away, 0.8 + index * 0.01)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(card.Watch());
        // A full turn ends at the angle it began with, so Restart shows no jump, and the linear
        // ease keeps the speed even across the seam.
        tweens
            .To<float>([&rect] { return rect.LocalEulerAngles().z; },
                       [&rect](float z) {
                           rect.SetLocalEulerAngles({0, 0, z});
                       },
                       360.0f, 1.2)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetEase(engine::Ease::Linear)
            .SetTarget(card.Watch());
    }

    // The order of these members matters: the log is built over the sink, and the engine, declared
    // last, is destroyed first, while the services, renderer and log it was given still exist.
    support::FakeServices _fakes;
    NullRenderer _renderer;
    support::RecordingLogSink _sink;
    engine::Log _log{_sink};
    std::unique_ptr<engine::Engine> _engine;
};

// Sorts the caller's vector in place, so the order of the frames is lost. It must hold at least
// one time, or the index has nothing to point at.
void ReportFrameTimes(benchmark::State& state, std::vector<double>& milliseconds)
{
    std::ranges::sort(milliseconds);
    const auto at = [&](double share) {
        // The index is cut down, not rounded: of 200 times, p99 takes index 197 (0.99 * 199 =
        // 197.01), the third slowest.
        return milliseconds[static_cast<std::size_t>(share * (milliseconds.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
}

/// Runs one frame of the table per iteration and reports the times of the frames.
void TimeFrames(benchmark::State& state, Table& table)
{
    std::vector<double> milliseconds;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        table.Frame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    ReportFrameTimes(state, milliseconds);
}

void FrameOf52TweenedCards(benchmark::State& state)
{
    Table table(true);
    TimeFrames(state, table);
    // Comes to 1 when every timed frame was drawn, as moving cards should make it.
    state.counters["frames_drawn"] =
        static_cast<double>(table.Renderer().frames - 1) / static_cast<double>(state.iterations());
    state.counters["draws_per_frame"] =
        static_cast<double>(table.Renderer().draws) / static_cast<double>(table.Renderer().frames);
}
// The library may call the function several times with more iterations until the time is reached;
// each call builds its own Table, so the counts start from zero.
BENCHMARK(FrameOf52TweenedCards)->Unit(benchmark::kMillisecond)->MinTime(2);

void StillTable(benchmark::State& state)
{
    Table table(false);
    // Read after the constructor's frame, which draws the table once, so that only frames drawn
    // during the timing count.
    const auto drawnBefore = table.Renderer().frames;
    TimeFrames(state, table);
    // A total, not a share: 0 means that the still table was never redrawn.
    state.counters["frames_drawn"] = static_cast<double>(table.Renderer().frames - drawnBefore);
    // At 60 frames a second, the share of one core that a still table takes.
    state.counters["core_share_at_60fps"] = state.counters["median_ms"] * 60 / 1000;
}
BENCHMARK(StillTable)->Unit(benchmark::kMicrosecond)->MinTime(1);

} // namespace

BENCHMARK_MAIN();
