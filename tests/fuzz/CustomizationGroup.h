#pragma once

// One content type's items over files in memory, read the way the customization manager reads them at
// start-up: every item file on a worker, then the page file, whose selection is settled against the items.

#include "backend/requests/AppResources.h"
#include "engine/resources/ContentAssets.h"
#include "engine/resources/Pictures.h"
#include "foundation/io/LoadingBinary.h"
#include "shell/customization/ContentAssetService.h"
#include "shell/customization/CustomizationContentGroupController.h"
#include "shell/customization/CustomizationPageController.h"
#include "support/FakeServices.h"
#include "support/FrameLoop.h"
#include "support/RecordingRenderer.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace fuzz
{

/// Three items of a type, the last locked by its configuration; the page's default is the first.
class CustomizationGroup
{
public:
    static constexpr const char* Locked = "Gold";

    /// Reads the group's item files and its page file from `files`, which outlives it.
    CustomizationGroup(shell::ContentType type, support::MemoryFiles& files) : _binary(files)
    {
        std::vector<shell::CustomizationItemInfo> items;
        for (const auto& [key, open] : {std::pair{"Default", true}, {"Navy", true}, {Locked, false}})
            items.push_back({key, {open}, {std::string("Previews/") + key}});
        _group = std::make_unique<shell::CustomizationContentGroupController>(
            type, std::move(items), shell::GroupServices{_loop.tasks, _loop.log, _binary, _resources, _assets});
        auto read = _group->InitializeAsync();
        const auto give = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!read.IsDone() && std::chrono::steady_clock::now() < give)
        {
            _loop.tasks.WaitForJobs(std::chrono::milliseconds(1));
            _loop.Frame();
        }
        if (!read.IsDone())
            std::abort(); // the item files never finished reading
        _page = std::make_unique<shell::CustomizationPageController>(*_group, _binary, _loop.log, "");
        if (_page->SelectedItems().empty())
            std::abort(); // every page keeps a selected item
    }
    ~CustomizationGroup() { _loop.tasks.Shutdown(); }
    CustomizationGroup(const CustomizationGroup&) = delete;
    CustomizationGroup& operator=(const CustomizationGroup&) = delete;

    [[nodiscard]] shell::CustomizationItem& Item(const std::string& key) const
    {
        for (const auto& item : _group->Items())
            if (item->info.key == key)
                return *item;
        std::abort();
    }
    [[nodiscard]] std::vector<std::string> SelectedKeys() const
    {
        std::vector<std::string> keys;
        for (const auto* item : _page->SelectedItems())
            keys.push_back(item->info.key);
        return keys;
    }

private:
    support::FrameLoop _loop{1};
    foundation::LoadingBinary _binary;
    support::MemoryFiles _resourceFiles;
    backend::AppResources _resources{_resourceFiles, "/resources"};
    support::RecordingRenderer _renderer;
    engine::Pictures _pictures{_renderer, _loop.log, {}};
    engine::ContentAssets _content{_loop.tasks, _loop.log};
    shell::ContentAssetService _assets{_content, _pictures, _loop.tasks, _resources};
    std::unique_ptr<shell::CustomizationContentGroupController> _group;
    std::unique_ptr<shell::CustomizationPageController> _page;
};

} // namespace fuzz
