/*
 * Builds a group from two JSON resources and hands its items to the loaders and the flag storage.
 * Create reads both resources, picks one config and joins its entries with the preview data by
 * item key. The constructor then wraps the results as items that have no metadata yet.
 * InitializeAsync has to finish before an item's metadata is used, since it fills that pointer.
 * Damaged resources are logged and give a group with no items rather than a failure.
 */
#include "shell/customization/CustomizationContentGroupController.h"

#include "backend/requests/AppResources.h"
#include "engine/core/Log.h"
#include "shell/customization/CustomizationContent.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace shell
{

namespace
{

using Json = nlohmann::json;

Json LoadResource(const GroupServices& services, const std::string& path)
{
    // With exceptions switched off, bad JSON parses to a discarded value and missing text gives
    // null; neither is an object, so one check covers both.
    const auto text = services.resources.LoadText(path);
    auto json = text ? Json::parse(*text, nullptr, false) : Json();
    if (!json.is_object())
        services.log.Error("The customization resource {} is missing or damaged", path);
    // Callers use value(), which throws on anything but an object, so an empty object stands in
    // for a bad resource.
    return json.is_object() ? json : Json::object();
}

/// The config with the key, else the first; an empty list when there is none.
Json ChosenItems(const Json& asset, const std::string& configKey)
{
    const auto& configs = asset.value("configs", Json::array());
    if (!configs.is_array() || configs.empty())
        return Json::array();
    auto chosen = configs.front();
    // The first match wins. With configs "a" and "b", the key "b" takes the second and "z" keeps
    // the first. An empty key also matches a config that has no configKey, because the fallback is
    // an empty string.
    for (const auto& config : configs)
        if (config.is_object() && config.value("configKey", std::string()) == configKey)
        {
            chosen = config;
            break;
        }
    return chosen.is_object() ? chosen.value("items", Json::array()) : Json::array();
}

std::optional<CustomizationItemData> DataOf(const Json& content, const std::string& key)
{
    // An entry without a preview still counts as data and yields an empty picture name; nullopt
    // means that no entry has the key.
    for (const auto& entry : content.value("itemDatas", Json::array()))
        if (entry.is_object() && entry.value("itemKey", std::string()) == key)
            return CustomizationItemData{entry.value(Json::json_pointer("/itemData/previewSprite"), std::string())};
    return std::nullopt;
}

std::vector<CustomizationItemInfo> ItemsOf(const Json& items, const Json& content)
{
    std::vector<CustomizationItemInfo> infos;
    for (const auto& entry : items)
    {
        // An entry that is no object, or has no itemKey, gets an empty key and is skipped without
        // a lookup.
        const auto key = entry.is_object() ? entry.value("itemKey", std::string()) : std::string();
        auto data = key.empty() ? std::nullopt : DataOf(content, key);
        if (data)
            infos.push_back({key, {entry.value(Json::json_pointer("/itemConfig/isOpenedByDefault"), false)}, *data});
    }
    return infos;
}

// A new content type needs a case here and in ValidatorOf, because CustomizationContentLoader
// calls through both pointers without checking them.
std::unique_ptr<ILoader<ContentPointer>> LoaderOf(ContentType type, ContentAssetService& assets, engine::Log& log)
{
    switch (type)
    {
    case ContentType::CardFaces: return std::make_unique<CardFacesLoader>(assets, log);
    case ContentType::CardBack: return std::make_unique<CardBackLoader>(assets, log);
    case ContentType::Background: return std::make_unique<BackgroundLoader>(assets, log);
    case ContentType::CardsWinAnimation: return std::make_unique<CardsWinAnimationLoader>(assets, log);
    }
    return nullptr;
}

std::unique_ptr<IValidator<ContentPointer>> ValidatorOf(ContentType type)
{
    switch (type)
    {
    case ContentType::CardFaces: return std::make_unique<CardFacesValidator>();
    case ContentType::CardBack: return std::make_unique<CardBackValidator>();
    case ContentType::Background: return std::make_unique<BackgroundValidator>();
    case ContentType::CardsWinAnimation: return std::make_unique<CardsWinAnimationValidator>();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<CustomizationContentGroupController> CustomizationContentGroupController::Create(
    ContentType type, const GroupServices& services, const std::string& configKey)
{
    const auto name = ContentTypeName(type);
    const auto config = LoadResource(services, std::string(CONFIGS_FOLDER) + "/" + name);
    const auto content = LoadResource(services, fmt::format(fmt::runtime(CONTENT_PATH_FORMAT), name));
    std::vector<CustomizationItemInfo> items;
    try
    {
        // A value of the wrong type throws in the helpers. The assignment then never happens, so
        // one bad entry leaves the whole list empty, not half filled.
        items = ItemsOf(ChosenItems(config, configKey), content);
    }
    catch (const Json::exception& failure)
    {
        services.log.Error("The customization resources of {} are damaged: {}", name, failure.what());
    }
    return std::make_unique<CustomizationContentGroupController>(type, std::move(items), services);
}

CustomizationContentGroupController::CustomizationContentGroupController(ContentType type,
                                                                         std::vector<CustomizationItemInfo> items,
                                                                         const GroupServices& services)
    : _contentType(type),
      _contentLoader(LoaderOf(type, services.assets, services.log), ValidatorOf(type), services.assets),
      _itemMetadataController(services.tasks, services.files, services.log)
{
    // Separate allocations keep an item's address fixed, which matters because item controllers
    // hold references to it. The metadata stays null until InitializeAsync.
    for (auto& info : items)
        _items.push_back(std::make_unique<CustomizationItem>(CustomizationItem{nullptr, std::move(info), nullptr}));
}

engine::Task<> CustomizationContentGroupController::InitializeAsync()
{
    CustomizationItemMetadata defaults;
    for (const auto& item : _items)
    {
        // One object serves the whole loop because the call takes it by value; nobody subscribes
        // to it, so setting the flag here writes no file.
        defaults.SetAcquired(item->info.config.isOpenedByDefault);
        item->metadata = co_await _itemMetadataController.LoadItemDataAsync(item->info.key, defaults);
    }
}

} // namespace shell
