#pragma once

namespace game
{

/// Something on the table that a tap works on as a whole rather than by its cards: the stock.
class IClickable
{
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

} // namespace game
