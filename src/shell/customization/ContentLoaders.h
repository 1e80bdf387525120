#pragma once

#include "engine/async/Task.h"
#include "shell/customization/ContentType.h"

#include <memory>
#include <string>

namespace engine
{
class Log;
}

namespace shell
{

class ContentAssetService;
class ICustomizationContent;

template <typename T>
class ILoader
{
public:
    virtual ~ILoader() = default;
    virtual engine::Task<T> Load(std::string key) = 0;
};

template <typename T>
class IValidator
{
public:
    virtual ~IValidator() = default;
    [[nodiscard]] virtual bool Validate(const T& content) const = 0;
};

using ContentPointer = std::shared_ptr<const ICustomizationContent>;

/// Loads the content asset of one content type at "Content/<type>/<key>.asset" and makes its content.
/// A missing asset, a description without the type's field or a missing picture gives no content.
class ContentAssetLoader : public ILoader<ContentPointer>
{
public:
    ContentAssetLoader(ContentType type, ContentAssetService& assets, engine::Log& log);

    [[nodiscard]] std::string AddressOf(const std::string& key) const;
    engine::Task<ContentPointer> Load(std::string key) override;

private:
    ContentType _type;
    ContentAssetService& _assets;
    engine::Log& _log;
};

/// The loaders of the four types differ only in the address and the content they make.
class CardFacesLoader final : public ContentAssetLoader
{
public:
    CardFacesLoader(ContentAssetService& assets, engine::Log& log)
        : ContentAssetLoader(ContentType::CardFaces, assets, log)
    {
    }
};

class CardBackLoader final : public ContentAssetLoader
{
public:
    CardBackLoader(ContentAssetService& assets, engine::Log& log)
        : ContentAssetLoader(ContentType::CardBack, assets, log)
    {
    }
};

class BackgroundLoader final : public ContentAssetLoader
{
public:
    BackgroundLoader(ContentAssetService& assets, engine::Log& log)
        : ContentAssetLoader(ContentType::Background, assets, log)
    {
    }
};

class CardsWinAnimationLoader final : public ContentAssetLoader
{
public:
    CardsWinAnimationLoader(ContentAssetService& assets, engine::Log& log)
        : ContentAssetLoader(ContentType::CardsWinAnimation, assets, log)
    {
    }
};

/// Every type's validator asks only whether a content of its class is there.
template <typename Content>
class PresentValidator final : public IValidator<ContentPointer>
{
public:
    [[nodiscard]] bool Validate(const ContentPointer& content) const override
    {
        return dynamic_cast<const Content*>(content.get()) != nullptr;
    }
};

struct CardFacesCustomizationContent;
struct CardBackCustomizationContent;
struct BackgroundCustomizationContent;
struct CardsWinAnimationCustomizationContent;

using CardFacesValidator = PresentValidator<CardFacesCustomizationContent>;
using CardBackValidator = PresentValidator<CardBackCustomizationContent>;
using BackgroundValidator = PresentValidator<BackgroundCustomizationContent>;
using CardsWinAnimationValidator = PresentValidator<CardsWinAnimationCustomizationContent>;

} // namespace shell
