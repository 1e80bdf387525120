#pragma once

#include <string>

namespace engine
{

class IAudio;
class IClipboard;
class IClock;
class IEventSource;
class IFiles;
class IHttp;
class IJavaBridge;
class INotifications;
class IPreferences;
class IReachability;
class IRenderer;
class IScreen;
class ITextRasterizer;
class IVibration;

/// What the platform lends the engine. Each outlives the engine that uses it.
struct EngineServices
{
    IEventSource& events;
    IRenderer& renderer;
    ITextRasterizer& text;
    IClock& clock;
    IPreferences& preferences;
    IFiles& files;
    IHttp& http;
    IReachability& reachability;
    IAudio& audio;
    IVibration& vibration;
    INotifications& notifications;
    IJavaBridge& java;
    IScreen& screen;
    IClipboard& clipboard;
    std::string language = "en"; // the system's, as a two-letter code; its texts fall back to English
};

} // namespace engine
