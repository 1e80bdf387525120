/*
 * Turns a customization key into a finished content object. Load builds the address, awaits the
 * JSON description, works out which pictures the type needs, awaits those and then makes the
 * content. The helpers above it treat the description as untrusted data: a wrong shape gives an
 * empty or null result, and JSON exceptions are caught before they can leave the coroutine. A
 * success is recorded with the asset service for later release, while every failure ends in one
 * warning and a null pointer.
 */
#include "shell/customization/ContentLoaders.h"

#include "engine/core/Log.h"
#include "game/end/LinePathEndAnimation.h"
#include "shell/customization/ContentAssetService.h"
#include "shell/customization/CustomizationContent.h"

#include <nlohmann/json.hpp>

namespace shell
{

namespace
{

using Json = nlohmann::json;

/// The text at a JSON pointer, or empty.
std::string TextAt(const Json& json, const char* pointer)
{
    // An absent path gives the null default, which fails the string test and comes out as empty
    // text.
    const auto& value = json.value(Json::json_pointer(pointer), Json());
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::vector<std::string> FacePictures(const Json& description)
{
    std::vector<std::string> names;
    const auto& sprites = description.value(Json::json_pointer("/cardFaces/sprites"), Json());
    // Entries that are not strings are skipped without failing the set: ["Cards/A", 5, "Cards/B"]
    // gives two names.
    if (sprites.is_array())
        for (const auto& sprite : sprites)
            if (sprite.is_string())
                names.push_back(sprite.get<std::string>());
    return names;
}

std::vector<std::string> PicturesOf(ContentType type, const Json& description)
{
    std::string single;
    switch (type)
    {
    case ContentType::CardFaces: return FacePictures(description);
    case ContentType::CardBack: single = TextAt(description, "/backOfACard"); break;
    case ContentType::Background: single = TextAt(description, "/backgroundTemplate/picture"); break;
    case ContentType::CardsWinAnimation: return {};
    }
    // An empty list tells Load that the field is missing, which for these types means no content.
    return single.empty() ? std::vector<std::string>{} : std::vector<std::string>{single};
}

/// "Cards/Deco/Hearts.12" is the face of "Hearts.12".
std::string ShortName(const std::string& picture)
{
    const auto slash = picture.rfind('/');
    return slash == std::string::npos ? picture : picture.substr(slash + 1);
}

std::shared_ptr<ICustomizationContent> CardFaces(const std::vector<std::shared_ptr<const engine::Sprite>>& sprites)
{
    auto content = std::make_shared<CardFacesCustomizationContent>();
    // Keyed by the last path segment, so "A/Hearts.12" and "B/Hearts.12" would share one entry and
    // the later would win.
    for (const auto& sprite : sprites)
        content->cardFaces[ShortName(sprite->name)] = sprite;
    return content;
}

/// A closed path of at least three points, walked at a positive speed.
std::shared_ptr<ICustomizationContent> WinAnimation(const Json& description)
{
    const auto& animation = description.value("cardsWinAnimation", Json());
    if (!animation.is_object() || animation.value("type", std::string()) != "LinePathEndAnimation")
        return nullptr;
    std::vector<glm::vec2> path;
    // Malformed points are dropped one by one and the length is checked afterwards:
    // [[0,0],[1],[2,3]] leaves two points, too few for a path.
    for (const auto& point : animation.value("path", Json::array()))
        if (point.is_array() && point.size() == 2 && point[0].is_number() && point[1].is_number())
            path.emplace_back(point[0].get<float>(), point[1].get<float>());
    // The defaults of 0 for speed and loops fail the check below, so a description that omits
    // either is rejected.
    const auto speed = animation.value("speed", 0.0F);
    const auto loops = animation.value("loops", 0);
    if (path.size() < 3 || speed <= 0 || loops < 1)
        return nullptr;
    auto content = std::make_shared<CardsWinAnimationCustomizationContent>();
    content->cardsWinAnimation = std::make_shared<game::LinePathEndAnimation>(std::move(path), speed, loops);
    return content;
}

std::shared_ptr<ICustomizationContent> Make(ContentType type, const Json& description,
                                            const std::vector<std::shared_ptr<const engine::Sprite>>& sprites)
{
    switch (type)
    {
    case ContentType::CardFaces: return CardFaces(sprites);
    case ContentType::CardBack: {
        auto content = std::make_shared<CardBackCustomizationContent>();
        // front() needs a non-empty list; Load makes sure of that for every type but the win
        // animation, which never reads the sprites.
        content->backOfACard = sprites.front();
        return content;
    }
    case ContentType::Background: {
        auto content = std::make_shared<BackgroundCustomizationContent>();
        content->backgroundTemplate.picture = sprites.front();
        return content;
    }
    case ContentType::CardsWinAnimation: return WinAnimation(description);
    }
    return nullptr;
}

// Catches what the JSON library throws for an unexpected shape. If "backgroundTemplate" is an
// array, for instance, "picture" is no valid index and the lookup throws instead of using the
// default.
std::vector<std::string> SafePicturesOf(ContentType type, const Json& description)
{
    try
    {
        return PicturesOf(type, description);
    }
    catch (const Json::exception&)
    {
        return {};
    }
}

// A field of the wrong type throws on conversion, such as a "speed" given as text; here that
// becomes a null content like any other damage.
std::shared_ptr<ICustomizationContent> SafeMake(ContentType type, const Json& description,
                                                const std::vector<std::shared_ptr<const engine::Sprite>>& sprites)
{
    try
    {
        return Make(type, description, sprites);
    }
    catch (const Json::exception&)
    {
        return nullptr;
    }
}

} // namespace

ContentAssetLoader::ContentAssetLoader(ContentType type, ContentAssetService& assets, engine::Log& log)
    : _type(type), _assets(assets), _log(log)
{
}

std::string ContentAssetLoader::AddressOf(const std::string& key) const
{
    // The "Content/" prefix must match the one under which ContentAssetService registers its JSON
    // reader.
    return "Content/" + ContentTypeName(_type) + "/" + key + ".asset";
}

engine::Task<ContentPointer> ContentAssetLoader::Load(std::string key)
{
    const auto address = AddressOf(key);
    const auto description = co_await _assets.LoadDescription(address);
    auto names = description ? SafePicturesOf(_type, *description) : std::vector<std::string>{};
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    if (!names.empty())
        sprites = co_await _assets.LoadPictures(names);
    // A win animation has no pictures, so an empty list is normal for it; for the other types it
    // means that a name or a picture was missing.
    const bool picturesReady = _type == ContentType::CardsWinAnimation || !sprites.empty();
    auto content = description && picturesReady ? SafeMake(_type, *description, sprites) : nullptr;
    if (!content)
    {
        _log.Warning("The customization content {} is missing or damaged", address);
        // Only the description is left to give back: LoadPictures releases its own on failure, and
        // the types that have pictures always make a content once these are loaded.
        _assets.Forget(address);
        co_return nullptr;
    }
    // The names were passed to LoadPictures as a copy, so the full list is still here to be moved
    // into the record that Release will use.
    _assets.Keep(*content, address, std::move(names));
    co_return content;
}

} // namespace shell
