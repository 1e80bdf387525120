#pragma once

#include "foundation/screens/CanvasScreen.h"
#include "foundation/screens/ViewType.h"

namespace foundation
{

/// A full-screen view: the main menu, the table, the calendar.
class ViewBase : public CanvasScreen
{
public:
    using CanvasScreen::CanvasScreen;

    [[nodiscard]] virtual ViewType GetViewType() const = 0;
};

} // namespace foundation
