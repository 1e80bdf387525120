#pragma once

#include "engine/core/Event.h"
#include "engine/services/IPreferences.h"

#include <string>
#include <utility>

namespace foundation
{

/// One named entry of the preference store with a default: read from the store at most once, on the first
/// read of `Value` (or never, when a `Set` comes first), written through on every change.
template <typename T>
class PrefsValue
{
public:
    virtual ~PrefsValue() = default;
    PrefsValue(const PrefsValue&) = delete;
    PrefsValue& operator=(const PrefsValue&) = delete;

    /// Raised after every change that `Set` stores.
    engine::Event<> OnChange;

    [[nodiscard]] const std::string& Key() const { return _key; }

    /// The current value; the first read loads it from the store.
    const T& Value()
    {
        if (!_loaded)
            FirstLoad();
        return _value;
    }

    /// Stores, writes and raises `OnChange`, also for the value it already holds. The kinds of plain
    /// values override it to ignore the current value.
    virtual void Set(T value)
    {
        _value = std::move(value);
        _loaded = true;
        Save();
        OnChange.Raise();
    }

    /// Whether the store holds the key now; asked anew on every call.
    [[nodiscard]] bool Exists() const { return _store.HasKey(_key); }

    /// Writes the held value in the kind's stored form.
    virtual void Save() = 0;
    /// The stored value, or the default when the key is absent or the stored form does not read.
    virtual T Load(T defaultValue) = 0;

protected:
    PrefsValue(engine::IPreferences& store, std::string key, T defaultValue, bool autoSave)
        : _store(store), _key(std::move(key)), _value(std::move(defaultValue)), _autoSave(autoSave)
    {
    }

    /// The `Set` of plain values: a change is stored and raised; the current value is only written when the
    /// key is still missing, so that the default becomes stored.
    void SetIfChanged(T value)
    {
        if (!Same(Value(), value))
            PrefsValue::Set(std::move(value));
        if (!Exists())
            Save();
    }

    virtual bool Same(const T& a, const T& b) const { return a == b; }

    [[nodiscard]] const T& Held() const { return _value; }
    engine::IPreferences& Store() { return _store; }

private:
    void FirstLoad()
    {
        _loaded = true;
        if (Exists())
            _value = Load(_value);
        else if (_autoSave)
            Save();
    }

    engine::IPreferences& _store;
    std::string _key;
    T _value; // the default until loaded
    bool _autoSave;
    bool _loaded = false;
};

} // namespace foundation
