#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Node;
struct Sprite;
} // namespace engine

namespace game
{

class SuitParticleEffect;

/// The foundation's landing burst: a quick spray of small suit symbols, fading as they fall.
class SuitParticleEffectTemplate
{
public:
    using Pictures = std::function<std::shared_ptr<const engine::Sprite>(const std::string&)>;

    static SuitParticleEffect& Build(engine::Node& node, const Pictures& pictures);
};

} // namespace game
