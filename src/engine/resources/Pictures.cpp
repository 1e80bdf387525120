/*
 * Turns picture names into sprites, each made once and then shared from `_loaded` until released.
 * `Get` and `Load` take the same path, from the cache through `Required` and `ReadPictureFile` to
 * `Accept`, and differ only in the thread that decodes. The catalogue has to be read first,
 * because a name it lacks yields no job.
 */
#include "engine/resources/Pictures.h"

#include "engine/async/Tasks.h"
#include "engine/resources/PictureFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace engine
{

Pictures::Pictures(IRenderer& renderer, Log& log, std::filesystem::path assets)
    : _renderer(&renderer), _log(&log), _assets(std::move(assets))
{
}

bool Pictures::LoadCatalogue()
{
    const auto path = _assets / "Pictures.json";
    std::ifstream file(path);
    // With exceptions off, bad text gives a discarded value instead of a throw, so the single test
    // below handles a missing file and damaged content alike.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!file.is_open() || json.is_discarded() || !json.is_object())
    {
        _log->Error("The picture catalogue {} is missing or damaged", path.string());
        return false;
    }
    for (const auto& [name, entry] : json.items())
    {
        const auto size = entry.value("size", std::vector<float>{});
        const auto border = entry.value("border", std::vector<float>{0, 0, 0, 0});
        // An entry with the wrong number of values is skipped without a log and later counts as an
        // unknown name. A missing border passes as four zeros.
        if (size.size() == 2 && border.size() == 4)
            _catalogue[name] = {{size[0], size[1]}, {border[0], border[1], border[2], border[3]}};
    }
    return true;
}

std::vector<std::string> Pictures::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _catalogue)
        names.push_back(name);
    return names;
}

std::shared_ptr<const Sprite> Pictures::Get(const std::string& name)
{
    if (auto loaded = Loaded(name))
        return loaded;
    const auto job = Required(name);
    return job ? Accept(name, ReadPictureFile(job->path, job->scale)) : nullptr;
}

Task<std::shared_ptr<const Sprite>> Pictures::Load(Tasks& tasks, std::string name)
{
    if (auto loaded = Loaded(name))
        co_return loaded;
    const auto job = Required(name);
    if (!job)
        co_return nullptr;
    // The job is copied into the lambda, so the worker reads no member of this object.
    auto pixels = co_await tasks.RunOnWorker([job = *job] { return ReadPictureFile(job.path, job.scale); });
    // Another call may have finished the same picture during the wait. Its sprite is returned and
    // these pixels are dropped, so no second texture replaces the first.
    co_return IsLoaded(name) ? _loaded[name] : Accept(name, std::move(pixels));
}

Task<> Pictures::Preload(Tasks& tasks, std::vector<std::string> names)
{
    std::vector<Task<std::shared_ptr<const Sprite>>> loads;
    for (auto& name : names)
        loads.push_back(Load(tasks, std::move(name)));
    for (auto& load : loads)
        co_await load;
}

std::shared_ptr<const Sprite> Pictures::Loaded(const std::string& name) const
{
    const auto found = _loaded.find(name);
    return found == _loaded.end() ? nullptr : found->second;
}

std::optional<Pictures::Job> Pictures::Required(const std::string& name) const
{
    auto job = JobFor(name);
    if (!job)
        _log->Error("No picture is called {}", name);
    return job;
}

std::optional<Pictures::Job> Pictures::JobFor(const std::string& name) const
{
    if (!Has(name))
        return std::nullopt;
    // A density of 1 against the source's 2 gives 0.5; a density of 3 would give 1.5 and is capped
    // at 1, so nothing is enlarged.
    return Job{name, _assets / "Pictures" / (name + ".png"), std::min(1.0f, _density / SourceDensity)};
}

std::shared_ptr<const Sprite> Pictures::Accept(const std::string& name, std::optional<Bitmap> pixels)
{
    const auto entry = _catalogue.find(name);
    if (!pixels || entry == _catalogue.end())
    {
        _log->Error("The picture {} cannot be read", name);
        return nullptr;
    }
    // The size comes from the catalogue, not from the bitmap, so reducing the pixels leaves the
    // layout size unchanged.
    auto sprite = std::make_shared<const Sprite>(
        Sprite{name, _renderer->CreateTexture(*pixels), entry->second.size, entry->second.border});
    _loaded[name] = sprite;
    return sprite;
}

} // namespace engine
