/*
 * Keeps reminders in memory until they fall due and hands them to libnotify. Schedule and Cancel
 * only edit the maps, and nothing appears until Update is called with the current time. Update
 * first collects what is due, then passes it to Show, which displays it and raises `_received`.
 * `_shown` owns one reference to each notification on display, and Close gives it back.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <utility>
#include <vector>

namespace platform::desktop
{

namespace
{

NotifyNotification* AsNotification(void* shown)
{
    return static_cast<NotifyNotification*>(shown);
}

} // namespace

DesktopNotifications::DesktopNotifications(engine::Log& log, bool showOnDesktop, std::filesystem::path icons)
    : _log(log), _available(showOnDesktop), _icons(std::move(icons))
{
}

DesktopNotifications::~DesktopNotifications()
{
    // The references are given back while libnotify is still initialised. Nothing is closed here,
    // so the desktop decides how long a notification stays visible.
    for (const auto& [id, shown] : _shown)
        g_object_unref(AsNotification(shown));
    if (notify_is_initted())
        notify_uninit();
}

void DesktopNotifications::CreateChannel(const engine::NotificationChannel&)
{
    // The desktop has one stream of notifications for the application; channels only group them on a phone.
}

void DesktopNotifications::Schedule(const engine::Notification& notification)
{
    // Scheduling an id again replaces the earlier reminder.
    auto& scheduled = _scheduled.insert_or_assign(notification.id, notification).first->second;
    if (scheduled.repeatInterval && scheduled.repeatInterval->count() <= 0)
        scheduled.repeatInterval.reset(); // a repeat without an interval would fall due forever
}

void DesktopNotifications::Cancel(int id)
{
    // Noted even if the id is not scheduled: when a handler runs inside Update, a one-off reminder
    // has already left `_scheduled` and waits only in the list of due ones.
    _cancelled.insert(id);
    _scheduled.erase(id);
    Close(id);
}

void DesktopNotifications::CancelAll()
{
    for (const auto& [id, notification] : _scheduled)
        _cancelled.insert(id);
    _scheduled.clear();
    CancelAllShown();
}

void DesktopNotifications::CancelAllShown()
{
    // Close erases the entry, so the loop takes the first one afresh each time instead of holding
    // an iterator.
    while (!_shown.empty())
        Close(_shown.begin()->first);
}

void DesktopNotifications::Update(engine::DateTime now)
{
    std::vector<engine::Notification> due; // shown after the walk: a handler of `Received` may cancel any of them
    // Only cancellations made while this update runs count; earlier ones have already left
    // `_scheduled`.
    _cancelled.clear();
    for (auto it = _scheduled.begin(); it != _scheduled.end();)
    {
        auto& notification = it->second;
        if (notification.fireTime > now)
        {
            ++it;
            continue;
        }
        // Copied before RepeatAfter changes the entry, so Show gets the reminder as it fell due.
        due.push_back(notification);
        notification.RepeatAfter(now);
        // A repeating reminder stays for its next turn, while a one-off is erased, which also
        // yields the next iterator.
        it = notification.repeatInterval ? std::next(it) : _scheduled.erase(it);
    }
    for (const auto& notification : due)
        if (!_cancelled.contains(notification.id))
            Show(notification);
}

void DesktopNotifications::Show(const engine::Notification& notification)
{
    // The old notification with this id must go first, because `emplace` below does not replace an
    // entry and the new object would not be kept.
    Close(notification.id);
    if (_available && !notify_is_initted())
        _available = notify_init("Quorendil");
    GError* error = nullptr;
    const auto icon = IconFile(notification).string();
    auto* shown = _available ? notify_notification_new(notification.title.c_str(), notification.text.c_str(),
                                                       icon.empty() ? nullptr : icon.c_str())
                             : nullptr;
    if (shown && notify_notification_show(shown, &error))
        _shown.emplace(notification.id, shown);
    else if (_available)
    {
        // Later reminders then skip libnotify altogether, so this line is logged once.
        _available = false;
        _log.Info("Reminders are not shown: there is no desktop notification service ({}).",
                  error ? error->message : "it did not start");
    }
    if (error)
        g_error_free(error);
    // An object that did not get into `_shown` has no other owner, so its reference is dropped
    // here.
    if (shown && !_shown.contains(notification.id))
        g_object_unref(shown);
    // Raised even when nothing could be displayed, since the game's handling of a reminder does
    // not depend on the desktop.
    _received.Raise(notification.id);
}

std::filesystem::path DesktopNotifications::IconFile(const engine::Notification& notification) const
{
    if (notification.smallIcon.empty() || _icons.empty())
        return {};
    auto file = _icons / (notification.smallIcon + ".png");
    // With an error code a missing or unreadable folder counts as no icon instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) ? file : std::filesystem::path();
}

void DesktopNotifications::Close(int id)
{
    const auto found = _shown.find(id);
    if (found == _shown.end())
        return;
    notify_notification_close(AsNotification(found->second), nullptr);
    g_object_unref(AsNotification(found->second));
    _shown.erase(found);
}

} // namespace platform::desktop
