#pragma once

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class ContentAssets;
class Pictures;
class Tasks;
} // namespace engine

namespace backend
{
class AppResources;
}

namespace shell
{

class ICustomizationContent;

/// The content assets of the customization items, by address ("Content/CardBack/BackNavy.asset"): the
/// asset's description is read and decoded on a worker, its pictures are decoded on the workers, and
/// releasing an asset lets go of both, so that its memory goes once the table stops showing it.
class ContentAssetService
{
public:
    ContentAssetService(engine::ContentAssets& assets, engine::Pictures& pictures, engine::Tasks& tasks,
                        const backend::AppResources& resources);

    /// The asset's description, or null when it is missing or not a JSON object.
    engine::Task<std::shared_ptr<const nlohmann::json>> LoadDescription(std::string address);
    /// Every named picture, or nothing when one of them cannot be loaded.
    engine::Task<std::vector<std::shared_ptr<const engine::Sprite>>> LoadPictures(std::vector<std::string> names);

    /// Remembers what a made content took, for its release.
    void Keep(const ICustomizationContent& content, std::string address, std::vector<std::string> pictures);
    /// Lets go of a description that made no content.
    void Forget(const std::string& address);
    /// Lets go of the asset and the pictures of a content; nothing for one not kept.
    void Release(const ICustomizationContent& content);
    [[nodiscard]] std::size_t KeptCount() const { return _kept.size(); }

private:
    struct Kept
    {
        std::string address;
        std::vector<std::string> pictures;
    };

    void ReleasePictures(const std::vector<std::string>& names);

    engine::ContentAssets& _assets;
    engine::Pictures& _pictures;
    engine::Tasks& _tasks;
    std::map<const ICustomizationContent*, Kept> _kept;
};

} // namespace shell
