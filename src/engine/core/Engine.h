#pragma once

#include "engine/async/Tasks.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/resources/ContentAssets.h"
#include "engine/resources/Localization.h"
#include "engine/resources/Pictures.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Application.h"
#include "engine/services/EngineServices.h"
#include "engine/services/WriteBehindFiles.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Input.h"

#include <filesystem>

namespace engine
{

/// The running engine: the platform's services and everything built on them, driven one frame at a time.
/// Everything that lives for the run lives here, so a test can stop the game and start it again in one process.
class Engine
{
public:
    /// `assets`: the folder of run-time pictures, fonts, sounds and texts.
    Engine(EngineServices services, Log& log, const std::filesystem::path& assets);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame: platform events, finished worker and HTTP jobs, first-frame calls, per-frame calls,
    /// resumed tasks, tweens, layout, drawing. Answers whether it drew anything.
    bool Frame();
    /// False once the game has quit (back at the root, window closed, or `Application::Quit`).
    [[nodiscard]] bool Running() const { return !_shutDown; }
    /// Quits in the ordinary way: focus lost and pause are raised, pending writes finish, the workers stop, then
    /// everything is torn down. Called again, or after the engine has quit, it does nothing.
    void Shutdown();
    /// Whether a worker or HTTP job, or a file write, is still out.
    [[nodiscard]] bool Busy() const;

    [[nodiscard]] const EngineServices& Services() const { return _services; }
    /// The data folder's files with their writes carried out behind the frame, in order; pending writes are
    /// finished when the game pauses and when it quits. The saved game goes through here.
    [[nodiscard]] WriteBehindFiles& Files() { return _files; }
    [[nodiscard]] Log& GetLog() const { return _log; }
    [[nodiscard]] const FrameTime& Time() const { return _time; }
    /// The run-time pictures, fonts, sounds, texts and configuration resources.
    [[nodiscard]] const std::filesystem::path& AssetsFolder() const { return _assets; }
    /// Scales the frame time of everything but the unscaled clocks; 0 stops it.
    void SetTimeScale(float scale) { _time.timeScale = scale; }
    /// Draws the next frame even when nothing visible changed (the window lost its picture).
    void Redraw() { _canvasRenderer.Invalidate(); }
    /// While off, frames draw nothing; the next frame with drawing on shows whatever changed meanwhile. For a
    /// driver that plays fast and looks seldom.
    void SetDrawing(bool drawing) { _drawing = drawing; }
    /// Draws at once whatever changed since the last drawing, without running a frame; true if it drew.
    bool DrawChanges();
    [[nodiscard]] Application& App() { return _application; }
    [[nodiscard]] Tasks& GetTasks() { return _tasks; }
    [[nodiscard]] Tweens& GetTweens() { return _tweens; }
    [[nodiscard]] Scenes& GetScenes() { return _scenes; }
    [[nodiscard]] Input& GetInput() { return _input; }
    [[nodiscard]] EventSystem& GetEventSystem() { return _eventSystem; }
    [[nodiscard]] Pictures& GetPictures() { return _pictures; }
    [[nodiscard]] Fonts& GetFonts() { return _fonts; }
    [[nodiscard]] Localization& GetTexts() { return _texts; }
    [[nodiscard]] ContentAssets& GetContent() { return _content; }

    /// How many frames drew something, for the driver and the benchmarks.
    [[nodiscard]] std::int64_t FramesDrawn() const { return _framesDrawn; }

private:
    void ReadPlatform();
    void AdvanceTime();
    /// Hands the preferences' changes to the files and waits until every queued write is on the disk.
    void FinishWrites();

    EngineServices _services;
    Log& _log;
    std::filesystem::path _assets;
    Application _application;
    WriteBehindFiles _files; // before everything that may write, so it is carried out after their teardown
    FrameTime _time;
    double _lastMonotonic;
    Tasks _tasks;
    Tweens _tweens;
    Scenes _scenes;
    Input _input;
    EventSystem _eventSystem;
    Pictures _pictures;
    Fonts _fonts;
    Localization _texts;
    ContentAssets _content;
    CanvasRenderer _canvasRenderer;
    std::int64_t _framesDrawn = 0;
    bool _shutDown = false;
    bool _drawing = true;
};

} // namespace engine
