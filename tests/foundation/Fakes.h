/*
 * Stands in for the collaborators that the audio and drag code reaches through interfaces. The
 * state lies in public fields, so a test sets a field and the next call through the interface
 * reads it. Only the ad fake raises an event of its own.
 */
#pragma once

#include "foundation/audio/IAdsShowing.h"
#include "foundation/audio/IOpenScreens.h"
#include "foundation/audio/ISettingsSwitches.h"
#include "foundation/ui/IDragThreshold.h"

namespace foundation::fakes
{

/// The settings' three switches over a preference store, with the game's defaults.
class Switches final : public ISettingsSwitches
{
public:
    explicit Switches(engine::IPreferences& store)
        : music(store, "music_settings", false),
          sound(store, "sound_settings", true),
          vibration(store, "vibration_settings", true)
    {
    }
    PrefsBool& Music() override { return music; }
    PrefsBool& Sound() override { return sound; }
    PrefsBool& Vibration() override { return vibration; }
    PrefsBool music, sound, vibration;
};

class Ads final : public IAdsShowing
{
public:
    [[nodiscard]] bool IsAdsShowing() const override { return showing; }
    engine::Event<bool>& AdsShowingChanged() override { return changed; }
    void Show(bool on)
    {
        // The flag changes before the event goes out, so a handler that asks IsAdsShowing gets the
        // new state, not the old one.
        showing = on;
        changed.Raise(on);
    }
    bool showing = false;
    engine::Event<bool> changed;
};

class OpenScreens final : public IOpenScreens
{
public:
    [[nodiscard]] bool AnyWindowOpen() const override { return window; }
    [[nodiscard]] bool OverlayShown() const override { return overlay; }
    bool window = false;
    bool overlay = false;
};

class Threshold final : public IDragThreshold
{
public:
    // A fixed distance, so a drag test can place its pointer just below or above 20 without any
    // screen data.
    [[nodiscard]] float DragThreshold() const override { return 20; }
};

} // namespace foundation::fakes
