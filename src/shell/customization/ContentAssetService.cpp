/*
 * Loads descriptions and pictures for customization contents and records what each content took,
 * so that it can be given back later. A load that succeeds is followed either by Keep, which files
 * the address and picture names under the content, or by Forget when no content came of it.
 * Release undoes a Keep.
 */
#include "shell/customization/ContentAssetService.h"

#include "backend/requests/AppResources.h"
#include "engine/resources/ContentAssets.h"
#include "engine/resources/Pictures.h"

#include <nlohmann/json.hpp>

namespace shell
{

ContentAssetService::ContentAssetService(engine::ContentAssets& assets, engine::Pictures& pictures,
                                         engine::Tasks& tasks, const backend::AppResources& resources)
    : _assets(assets), _pictures(pictures), _tasks(tasks)
{
    // Runs on a worker: the resources are read-only files.
    _assets.Register<nlohmann::json>("Content/", [&resources](const std::string& address) {
        const auto text = resources.LoadText(address);
        // Exceptions are switched off, so broken text parses to a discarded value. That value,
        // like the null used for a missing file, is not an object and ends as a null asset.
        auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        return json.is_object() ? std::make_shared<nlohmann::json>(std::move(json)) : nullptr;
    });
}

engine::Task<std::shared_ptr<const nlohmann::json>> ContentAssetService::LoadDescription(std::string address)
{
    co_return co_await _assets.Load<nlohmann::json>(std::move(address));
}

engine::Task<std::vector<std::shared_ptr<const engine::Sprite>>> ContentAssetService::LoadPictures(
    std::vector<std::string> names)
{
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    co_await _pictures.Preload(_tasks, names);
    for (const auto& name : names)
    {
        auto sprite = _pictures.IsLoaded(name) ? _pictures.Get(name) : nullptr;
        if (!sprite)
        {
            // All or nothing: one failed picture gives back the whole list, including those
            // already collected, so the caller has nothing to release after an empty result.
            ReleasePictures(names);
            co_return std::vector<std::shared_ptr<const engine::Sprite>>{};
        }
        sprites.push_back(std::move(sprite));
    }
    co_return sprites;
}

void ContentAssetService::Keep(const ICustomizationContent& content, std::string address,
                               std::vector<std::string> pictures)
{
    // The key is the content's address and the map does not own the object, so Release has to come
    // before the content is destroyed.
    _kept[&content] = Kept{std::move(address), std::move(pictures)};
}

void ContentAssetService::Forget(const std::string& address)
{
    _assets.Release(address);
}

void ContentAssetService::Release(const ICustomizationContent& content)
{
    const auto found = _kept.find(&content);
    if (found == _kept.end())
        return;
    _assets.Release(found->second.address);
    ReleasePictures(found->second.pictures);
    // Erased last, because the two releases above read the record. A second Release of the same
    // content then finds nothing and returns.
    _kept.erase(found);
}

void ContentAssetService::ReleasePictures(const std::vector<std::string>& names)
{
    for (const auto& name : names)
        _pictures.Release(name);
}

} // namespace shell
