#pragma once

namespace foundation
{

/// The full-screen views of the app.
enum class ViewType
{
    MainMenu = 0,
    Game = 1,
    Calendar = 2,
};

} // namespace foundation
