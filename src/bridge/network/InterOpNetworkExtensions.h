#pragma once

#include "bridge/api/InterOpNetwork.h"
#include "bridge/core/Awaited.h"

namespace bridge
{

/// The task forms of the network family's two questions; each waits for the plug-in's one answer.
class InterOpNetworkExtensions
{
public:
    static engine::Task<Text> GetBaseDomainAsync(InterOpNetwork& interOp)
    {
        return Awaited<Text>([&interOp](auto done) { interOp.GetBaseDomain(std::move(done)); });
    }
    static engine::Task<std::optional<TextMap>> GetCommonHeadersAsync(InterOpNetwork& interOp)
    {
        return Awaited<std::optional<TextMap>>([&interOp](auto done) { interOp.GetCommonHeaders(std::move(done)); });
    }
};

} // namespace bridge
