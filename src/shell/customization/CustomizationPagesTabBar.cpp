/*
 * Turns clicks on the tabs into page events and keeps exactly one tab marked as active. Start
 * subscribes to the buttons; each click then passes through OnTabClicked to SetActiveTab, which
 * code may also call directly to switch without the click sound.
 */
#include "shell/customization/CustomizationPagesTabBar.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/audio/AudioProvider.h"
#include "foundation/ui/SimpleClickButton.h"

namespace shell
{

CustomizationPageTab::CustomizationPageTab(engine::Node& node, foundation::SimpleClickButton& clickButton,
                                           engine::Node& selectedView, engine::Image& iconView)
    : Component(node), _clickButton(clickButton), _selectedView(selectedView), _iconView(iconView)
{
}

void CustomizationPageTab::SetSelected(bool selected)
{
    _selectedView.SetActive(selected);
    _iconView.SetColor(selected ? _selectedIconColor : _unselectedIconColor);
}

CustomizationPagesTabBar::CustomizationPagesTabBar(engine::Node& node, std::vector<CustomizationPageTab*> pageTabs,
                                                   foundation::AudioProvider* audio)
    : Component(node), _pageTabs(std::move(pageTabs)), _audio(audio)
{
}

// Marks the default tab without raising OnTabActivate, so whoever shows the pages has to show the
// first one itself.
void CustomizationPagesTabBar::Start()
{
    _activePage = DEFAULT_PAGE;
    for (std::size_t i = 0; i < _pageTabs.size(); ++i)
    {
        const auto index = static_cast<int>(i);
        // The index is captured by value, as the loop variable is gone when the click comes.
        _clicks.push_back(_pageTabs[i]->ClickButton().OnClick.Subscribe([this, index] { OnTabClicked(index); }));
        _pageTabs[i]->SetSelected(index == DEFAULT_PAGE);
    }
}

void CustomizationPagesTabBar::OnTabClicked(int index)
{
    if (_audio)
        _audio->PlayCommon(foundation::Sounds::InterfaceClick);
    SetActiveTab(index);
}

// Expects the index of an existing tab. Going from 0 to 2 raises activate 2, then deactivate 0,
// and then swaps the tab marks; asking for the active tab raises only the repeat event.
void CustomizationPagesTabBar::SetActiveTab(int index)
{
    if (index == _activePage)
        return OnTabClickRepeat.Raise(index);
    // Changed before the events, so a listener reading ActivePage gets the new tab.
    const int old = std::exchange(_activePage, index);
    OnTabActivate.Raise(index);
    OnTabDeactivate.Raise(old);
    _pageTabs.at(static_cast<std::size_t>(old))->SetSelected(false);
    _pageTabs.at(static_cast<std::size_t>(index))->SetSelected(true);
}

} // namespace shell
