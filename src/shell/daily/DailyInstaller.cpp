#include "shell/daily/DailyInstaller.h"

#include "engine/core/Engine.h"

namespace shell
{

DailyInstaller::DailyInstaller(engine::Engine& engine)
    : _files(engine.Services().files), _loader(_files, engine.GetLog()), _calendar(_loader)
{
    _loader.Initialize();
    _calendar.Initialize();
}

} // namespace shell
