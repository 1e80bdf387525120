#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace engine
{

class EventSystem;
class Input;
class Text;

/// A line of typed text: a click selects it, typed text is added, backspace takes the last character back,
/// enter submits and lets go. The placeholder shows while it is empty.
class TextField final : public Component, public IPointerClickHandler
{
public:
    TextField(Node& node, EventSystem& events, const Input& input, Text& text, Text* placeholder = nullptr);

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnSubmit;

    [[nodiscard]] const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    /// The most characters it holds; 0 for no limit.
    void SetCharacterLimit(std::size_t limit) { _limit = limit; }
    [[nodiscard]] bool Focused() const;

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void Update(const FrameTime& time) override;
    void OnDisable() override;

private:
    void Type(std::string_view typed);
    void Erase();
    void Show();

    EventSystem* _events;
    const Input* _input;
    Handle<Text> _text;
    Handle<Text> _placeholder;
    std::string _value;
    std::size_t _limit = 0;
    bool _showsCaret = false;
};

} // namespace engine
