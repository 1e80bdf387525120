#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Canvas;
struct FrameTime;

/// Every loaded scene of the running engine and the life cycle of their nodes and components.
///
/// The engine calls, once a frame and in this order: `RunFirstFrameCalls()`, `RunFrameCalls(time)`, later
/// (after tasks and tweens) `Layout(screenSize)`; the drawing then asks `VisualVersion()` whether anything
/// visible changed. Destruction requested during a phase happens at the end of that phase.
class Scenes
{
public:
    using Builder = std::function<void(Node& root)>;

    explicit Scenes(Log& log);
    ~Scenes();
    Scenes(const Scenes&) = delete;
    Scenes& operator=(const Scenes&) = delete;

    // Scenes by name: a builder fills a new scene's root.
    void RegisterScene(std::string name, Builder builder);
    /// Builds the named scene after unloading every other scene but the one of kept objects.
    Scene& Load(const std::string& name);
    /// Builds the named scene beside the loaded ones.
    Scene& LoadAdditive(const std::string& name);
    void Unload(Scene& scene);
    [[nodiscard]] Scene* Find(const std::string& name) const;
    [[nodiscard]] std::vector<Scene*> Loaded() const;
    /// Raised after a scene has been built, with the scene.
    Event<Scene&> SceneLoaded;

    /// Moves a top-level object into the scene of objects kept across loads.
    void KeepAcrossLoads(Node& node);
    [[nodiscard]] Scene& Kept() const { return *_kept; }

    // Templates by resource path: `Instantiate` makes a node under `parent`, named after the path's last
    // part, and lets the builder registered for the path fill it.
    void RegisterTemplate(std::string path, Builder builder);
    [[nodiscard]] bool HasTemplate(const std::string& path) const;
    /// The new node, or null when no template is registered for the path.
    Node* Instantiate(const std::string& path, Node& parent);

    // The frame.
    void RunFirstFrameCalls();
    void RunFrameCalls(const FrameTime& time);
    void SetFocus(bool focused);
    void SetPause(bool paused);
    /// Sizes every root canvas to the screen (in pixels) through its scaler.
    void Layout(glm::vec2 screenSize);
    /// Sizes the root canvases to the screen of the last layout again, as a scaler that changed asks; safe in
    /// any callback.
    void FitCanvases();
    [[nodiscard]] glm::vec2 ScreenSize() const { return _screenSize; }
    /// Between world space inside canvases (pixels from the lower-left corner) and screen pixels (from the
    /// top-left corner, as touches and drawing have them).
    [[nodiscard]] glm::vec2 ToScreen(glm::vec2 world) const { return {world.x, _screenSize.y - world.y}; }
    [[nodiscard]] glm::vec2 ToWorld(glm::vec2 screen) const { return {screen.x, _screenSize.y - screen.y}; }
    /// Carries out the destruction requested so far.
    void FlushDestroyed();
    /// Unloads everything, kept objects too; for shutting down.
    void Clear();

    /// Grows whenever something visible may have changed.
    [[nodiscard]] std::uint64_t VisualVersion() const { return _visualVersion; }
    void MarkVisualChange() { ++_visualVersion; }

    /// Canvases that draw on their own (root canvases and those with their own sorting), in drawing order.
    [[nodiscard]] std::vector<Canvas*> DrawingCanvases() const;

    [[nodiscard]] Log& GetLog() const { return *_log; }

private:
    friend class Component;
    friend class Node;

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    Scene& Build(const std::string& name);
    template <typename Call>
    void ForEachRunning(Call call);

    Log* _log;
    std::map<std::string, Builder, std::less<>> _sceneBuilders;
    std::map<std::string, Builder, std::less<>> _templates;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _kept;
    std::vector<Component*> _components;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
    glm::vec2 _screenSize{};
    std::uint64_t _visualVersion = 1;
    std::uint64_t _fittedVersion = 0;
    bool _startsPending = false; // a component has been switched on and not yet started
    bool _clearing = false;
};

} // namespace engine
