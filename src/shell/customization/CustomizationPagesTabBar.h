#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

#include <vector>

namespace engine
{
class Image;
}

namespace foundation
{
class AudioProvider;
class SimpleClickButton;
} // namespace foundation

namespace shell
{

/// One tab of the customization window: its click area, the ground shown while it is selected and its icon.
class CustomizationPageTab final : public engine::Component
{
public:
    static constexpr glm::vec4 _selectedIconColor{1, 1, 1, 1};
    static constexpr glm::vec4 _unselectedIconColor{191 / 255.0F, 227 / 255.0F, 204 / 255.0F, 1};

    CustomizationPageTab(engine::Node& node, foundation::SimpleClickButton& clickButton, engine::Node& selectedView,
                         engine::Image& iconView);

    [[nodiscard]] foundation::SimpleClickButton& ClickButton() const { return _clickButton; }
    void SetSelected(bool selected);

private:
    foundation::SimpleClickButton& _clickButton;
    engine::Node& _selectedView;
    engine::Image& _iconView;
};

/// The row of tabs over the pages. The manager shows page i when tab i activates and hides it when it
/// deactivates; tab 0 is active at first.
class CustomizationPagesTabBar final : public engine::Component
{
public:
    static constexpr int DEFAULT_PAGE = 0;

    CustomizationPagesTabBar(engine::Node& node, std::vector<CustomizationPageTab*> pageTabs,
                             foundation::AudioProvider* audio);

    engine::Event<int> OnTabActivate;
    engine::Event<int> OnTabDeactivate;
    engine::Event<int> OnTabClickRepeat;

    [[nodiscard]] int ActivePage() const { return _activePage; }
    void OnTabClicked(int index);
    void SetActiveTab(int index);

protected:
    void Start() override;

private:
    std::vector<CustomizationPageTab*> _pageTabs;
    foundation::AudioProvider* _audio;
    int _activePage = DEFAULT_PAGE;
    std::vector<engine::Subscription> _clicks;
};

} // namespace shell
