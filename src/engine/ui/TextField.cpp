/*
 * Keeps a typed string, shows it in a Text with a caret bar while focused, and raises events on
 * change and submit. Focus is not stored here: it is the event system's selection, so Update
 * compares it with _showsCaret and redraws when they differ. Typing and erasing build a new string
 * and go through SetValue, which redraws before it notifies.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine
{

namespace
{

/// Characters, not bytes: the count of UTF-8 lead bytes.
std::size_t CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

} // namespace

TextField::TextField(Node& node, EventSystem& events, const Input& input, Text& text, Text* placeholder)
    : Component(node), _events(&events), _input(&input), _text(text), _placeholder(placeholder)
{
    Show();
}

void TextField::SetValue(std::string value)
{
    if (value == _value)
        return;
    _value = std::move(value);
    Show();
    OnValueChanged.Raise(_value);
}

bool TextField::Focused() const
{
    return _events->Selected() == &GetNode();
}

void TextField::OnPointerClick(const PointerEventData&)
{
    _events->SetSelected(&GetNode());
}

void TextField::Update(const FrameTime&)
{
    // Listeners of OnValueChanged and OnSubmit run inside these steps and may destroy the field,
    // so the later steps check this handle before they touch a member.
    const Handle<Component> alive(this);
    if (Focused() && !_input->TypedText().empty())
        Type(_input->TypedText());
    if (alive && Focused() && _input->Backspace())
        Erase();
    if (alive && Focused() && _input->Enter())
    {
        _events->SetSelected(nullptr);
        OnSubmit.Raise(_value);
    }
    if (alive && _showsCaret != Focused())
        Show();
}

void TextField::OnDisable()
{
    if (Focused())
        _events->SetSelected(nullptr);
}

void TextField::Type(std::string_view typed)
{
    auto value = _value;
    for (std::size_t at = 0; at < typed.size(); ++at)
    {
        const bool lead = (typed[at] & 0xC0) != 0x80;
        // The limit is checked at lead bytes only, so a character is not cut in half: with limit
        // 3, "ab" plus "cdé" becomes "abc" and the rest is dropped.
        if (lead && _limit > 0 && CharacterCount(value) >= _limit)
            break;
        value += typed[at];
    }
    SetValue(std::move(value));
}

void TextField::Erase()
{
    auto value = _value;
    // "aé" ends in two bytes for é: the loop drops the second, the pop below the first.
    while (!value.empty() && (value.back() & 0xC0) == 0x80)
        value.pop_back(); // the continuation bytes of the last character
    if (!value.empty())
        value.pop_back();
    SetValue(std::move(value));
}

void TextField::Show()
{
    _showsCaret = Focused();
    if (auto* text = _text.Get())
        text->SetText(_showsCaret ? _value + "|" : _value);
    if (auto* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_value.empty() && !_showsCaret);
}

} // namespace engine
