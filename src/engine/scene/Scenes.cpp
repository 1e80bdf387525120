/*
 * Owns the loaded scenes, the builders that fill them and a registry of components, and drives
 * their frame calls. A new scene's root is made active before its builder runs. Destruction is
 * only queued, as handles, and `FlushDestroyed` carries it out after each pass of calls and before
 * layout. `Layout` fits the root canvases again only when the visual version has moved since the
 * last fit.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/CanvasScaler.h"

#include <algorithm>
#include <cassert>

namespace engine
{

namespace
{

void CollectLayers(const Node& node, std::vector<Canvas*>& into)
{
    // An inactive node cuts off its whole subtree, whereas a disabled canvas is merely left out
    // and its children are still searched.
    if (!node.ActiveInHierarchy())
        return;
    if (auto* canvas = node.GetComponent<Canvas>(); canvas && canvas->Enabled() && canvas->IsLayer())
        into.push_back(canvas);
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        CollectLayers(node.Child(i), into);
}

// Dividing the size by the scale and then scaling the node back up makes it cover the screen
// exactly: 1920 pixels at scale 2 become 960 units centred at pixel 960. Both anchors sit at zero,
// so the parent's size plays no part.
void FitToScreen(Node& node, glm::vec2 screen)
{
    const auto* scaler = node.GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFactor(screen) : 1.0f;
    node.Rect()
        .SetAnchors({0, 0}, {0, 0})
        .SetPivot({0.5f, 0.5f})
        .SetAnchoredPosition(screen * 0.5f)
        .SetSizeDelta(screen / scale)
        .SetLocalScale({scale, scale, 1});
}

} // namespace

// The kept scene is held apart from `_scenes`, so `Load`, `Find` and `Loaded` pass over it.
Scenes::Scenes(Log& log) : _log(&log), _kept(std::make_unique<Scene>(*this, "Kept"))
{
    _kept->Root()._isSceneRoot = true;
    _kept->Root().UpdateActiveInHierarchy();
}

Scenes::~Scenes()
{
    Clear();
    // `Clear` leaves a fresh kept scene behind. It goes here, while the component registry still
    // exists; members declared after `_kept` would otherwise be destroyed before it.
    _kept.reset();
}

void Scenes::RegisterScene(std::string name, Builder builder)
{
    // Registering a name again replaces its builder.
    _sceneBuilders.insert_or_assign(std::move(name), std::move(builder));
}

Scene& Scenes::Load(const std::string& name)
{
    // The old roots are only marked, so a callback may load a scene from inside one of them. They
    // remain in `_scenes` until the next flush, beside the new scene.
    for (auto& scene : _scenes)
        scene->Root().Destroy();
    return Build(name);
}

Scene& Scenes::LoadAdditive(const std::string& name)
{
    return Build(name);
}

void Scenes::Unload(Scene& scene)
{
    scene.Root().Destroy();
}

Scene* Scenes::Find(const std::string& name) const
{
    // A scene on its way out is skipped, so after reloading a scene under the same name the new
    // one is found.
    for (const auto& scene : _scenes)
        if (scene->Name() == name && !scene->Root().Destroying())
            return scene.get();
    return nullptr;
}

std::vector<Scene*> Scenes::Loaded() const
{
    std::vector<Scene*> loaded;
    for (const auto& scene : _scenes)
        if (!scene->Root().Destroying())
            loaded.push_back(scene.get());
    return loaded;
}

void Scenes::KeepAcrossLoads(Node& node)
{
    node.SetParent(_kept->Root(), true);
}

void Scenes::RegisterTemplate(std::string path, Builder builder)
{
    _templates.insert_or_assign(std::move(path), std::move(builder));
}

bool Scenes::HasTemplate(const std::string& path) const
{
    return _templates.contains(path);
}

Node* Scenes::Instantiate(const std::string& path, Node& parent)
{
    const auto found = _templates.find(path);
    if (found == _templates.end())
        return nullptr;
    const auto slash = path.rfind('/');
    // The path "cards/red/Seven" names the node "Seven"; a path without a slash is used whole.
    auto& node = parent.AddChild(slash == std::string::npos ? path : path.substr(slash + 1));
    auto builder = found->second; // a builder may register templates while it runs
    builder(node);
    return &node;
}

void Scenes::RunFirstFrameCalls()
{
    // Only a component switched on since the last pass has a first frame to call.
    if (std::exchange(_startsPending, false))
        ForEachRunning([](Component& component) { component.RunStart(); });
    FlushDestroyed();
}

void Scenes::RunFrameCalls(const FrameTime& time)
{
    ForEachRunning([&](Component& component) {
        // A component switched on after the first-frame pass waits for its start before it gets
        // updates. The focus and pause calls make no such check.
        if (component._started)
            component.Update(time);
    });
    FlushDestroyed();
}

void Scenes::SetFocus(bool focused)
{
    ForEachRunning([&](Component& component) { component.OnFocus(focused); });
    FlushDestroyed();
}

void Scenes::SetPause(bool paused)
{
    ForEachRunning([&](Component& component) { component.OnPause(paused); });
    FlushDestroyed();
}

void Scenes::Layout(glm::vec2 screenSize)
{
    // Doomed canvases go first, so that they are not fitted.
    FlushDestroyed();
    if (screenSize != _screenSize)
        MarkVisualChange();
    _screenSize = screenSize;
    // Which canvases are roots changes only with what shows, and every such change moves the visual version.
    if (_visualVersion != _fittedVersion)
        FitCanvases();
}

void Scenes::FitCanvases()
{
    for (auto* canvas : DrawingCanvases())
        if (canvas->IsRoot())
            FitToScreen(canvas->GetNode(), _screenSize);
    // Recorded after fitting, because the setters themselves can move the version; recording it
    // earlier would make the next layout fit everything once more.
    _fittedVersion = _visualVersion;
}

void Scenes::FlushDestroyed()
{
    // A destruction hook may ask for more destruction; keep going until nothing is left.
    while (!_doomedNodes.empty() || !_doomedComponents.empty())
    {
        // Both lists are taken out before the loops, so hooks can queue more without disturbing
        // the iteration; the outer loop picks those up.
        auto nodes = std::exchange(_doomedNodes, {});
        auto components = std::exchange(_doomedComponents, {});
        // Handles are checked one by one because an earlier removal may already have taken the
        // object, such as a child queued along with its parent.
        for (auto& component : components)
            if (auto* alive = component.Get())
                alive->GetNode().RemoveComponent(*alive);
        for (auto& handle : nodes)
            if (auto* node = handle.Get(); node && !node->_isSceneRoot)
            {
                node->DestroyNow();
                // Looked up again because the hooks run by `DestroyNow` may have freed the node.
                // `Release` hands over its ownership, and the reset deletes it.
                if (auto* still = handle.Get())
                    still->Release().reset();
            }
            else if (node)
            {
                node->DestroyNow();
                // A root is owned by its scene, so erasing the scene frees it. The kept root
                // matches nothing in this list and stays until `Clear` replaces it.
                std::erase_if(_scenes, [&](const auto& scene) { return &scene->Root() == node; });
            }
    }
}

void Scenes::Clear()
{
    for (auto& scene : _scenes)
        scene->Root().Destroy();
    _kept->Root().Destroy();
    FlushDestroyed();
    _scenes.clear();
    _kept.reset();
    // Built anew because `Kept` and `DrawingCanvases` dereference it without a check, so scenes
    // can be loaded again after clearing.
    _kept = std::make_unique<Scene>(*this, "Kept");
    _kept->Root()._isSceneRoot = true;
    _kept->Root().UpdateActiveInHierarchy();
}

std::vector<Canvas*> Scenes::DrawingCanvases() const
{
    std::vector<Canvas*> layers;
    CollectLayers(_kept->Root(), layers);
    for (const auto& scene : _scenes)
        CollectLayers(scene->Root(), layers);
    // The sort must be stable: canvases of equal order keep the order of collection, kept objects
    // first, then scenes as loaded, parents before children.
    std::ranges::stable_sort(layers, {}, &Canvas::SortingOrder);
    return layers;
}

void Scenes::Register(Component& component)
{
    component._registryIndex = _components.size();
    _components.push_back(&component);
}

void Scenes::Unregister(Component& component)
{
    // The stored index finds the entry without a search; the comparison makes the call do nothing
    // for a component that is not registered there.
    const auto index = component._registryIndex;
    if (index >= _components.size() || _components[index] != &component)
        return;
    // The last entry fills the gap: removing A from A, B, C leaves C, B, and C takes index 0. The
    // order of calls therefore need not follow the order of registration.
    _components[index] = _components.back();
    _components[index]->_registryIndex = index;
    _components.pop_back();
}

void Scenes::QueueDestroy(Node& node)
{
    _doomedNodes.emplace_back(&node);
}

void Scenes::QueueDestroy(Component& component)
{
    _doomedComponents.emplace_back(&component);
}

Scene& Scenes::Build(const std::string& name)
{
    const auto found = _sceneBuilders.find(name);
    assert(found != _sceneBuilders.end() && "no scene of this name is registered");
    // The reference stays valid if the builder loads further scenes, since the vector holds
    // pointers and the scene itself does not move.
    auto& scene = *_scenes.emplace_back(std::make_unique<Scene>(*this, name));
    scene.Root()._isSceneRoot = true;
    scene.Root().UpdateActiveInHierarchy();
    if (found == _sceneBuilders.end())
        _log->Error("No scene is called {}", name); // stays empty
    else
        std::function(found->second)(scene.Root()); // a copy: a builder may register scenes while it runs
    // Raised for an unknown name too, with the empty scene, in builds where the assertion is off.
    SceneLoaded.Raise(scene);
    return scene;
}

template <typename Call>
void Scenes::ForEachRunning(Call call)
{
    // A snapshot of handles: a call may add components (seen next frame) or destroy any (skipped at once).
    std::vector<Handle<Component>> running;
    running.reserve(_components.size());
    for (auto* component : _components)
        if (component->_running)
            running.emplace_back(component);
    // Checked again just before each call, since an earlier call in the same pass may have
    // switched the component off.
    for (auto& handle : running)
        if (auto* component = handle.Get(); component && component->ActiveAndEnabled())
            call(*component);
}

} // namespace engine
