#pragma once

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

class Tasks;

/// The pictures of the assets folder: the catalogue `Pictures.json` (name -> size in layout units and
/// nine-slice border) and the files `Pictures/<name>.png`, drawn at `SourceDensity` pixels per layout unit
/// and reduced once to the screen's density. Textures are made on the main thread.
class Pictures
{
public:
    static constexpr float SourceDensity = 2;

    Pictures(IRenderer& renderer, Log& log, std::filesystem::path assets);

    /// Reads the catalogue; false (and a logged error) when it is missing or damaged.
    bool LoadCatalogue();
    /// Screen pixels per layout unit; pictures loaded afterwards are reduced to it.
    void SetDensity(float pixelsPerLayoutUnit) { _density = pixelsPerLayoutUnit; }
    [[nodiscard]] float Density() const { return _density; }

    [[nodiscard]] bool Has(const std::string& name) const { return _catalogue.contains(name); }
    [[nodiscard]] std::vector<std::string> Names() const;
    /// The picture, loaded now if it is not yet; null (and a logged error) for an unknown or unreadable one.
    [[nodiscard]] std::shared_ptr<const Sprite> Get(const std::string& name);
    [[nodiscard]] bool IsLoaded(const std::string& name) const { return _loaded.contains(name); }
    /// The picture, decoded on a worker when it is not loaded yet.
    Task<std::shared_ptr<const Sprite>> Load(Tasks& tasks, std::string name);
    /// Decodes pictures on the workers, one job each, so that later `Get` calls find them ready.
    Task<> Preload(Tasks& tasks, std::vector<std::string> names);

    /// The file to decode for a picture and the scale to reduce it by: what a worker needs.
    struct Job
    {
        std::string name;
        std::filesystem::path path;
        float scale = 1;
    };
    [[nodiscard]] std::optional<Job> JobFor(const std::string& name) const;
    /// Hands a decoded picture back on the main thread, making its texture.
    std::shared_ptr<const Sprite> Accept(const std::string& name, std::optional<Bitmap> pixels);
    /// Lets go of a picture; it is loaded again when next asked for.
    void Release(const std::string& name) { _loaded.erase(name); }

private:
    struct Entry
    {
        glm::vec2 size{};
        glm::vec4 border{};
    };

    [[nodiscard]] std::shared_ptr<const Sprite> Loaded(const std::string& name) const;
    /// The job for a picture, or none and a logged error.
    [[nodiscard]] std::optional<Job> Required(const std::string& name) const;

    IRenderer* _renderer;
    Log* _log;
    std::filesystem::path _assets;
    std::map<std::string, Entry, std::less<>> _catalogue;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _loaded;
    float _density = SourceDensity;
};

} // namespace engine
