/*
 * Derives reachability from the flags of the machine's network interfaces, asked afresh at each
 * call; no connection is tried.
 */
#include "platform/desktop/InterfaceReachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform::desktop
{

engine::Reachability InterfaceReachability::Current() const
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return engine::Reachability::NotReachable;
    bool up = false;
    // One suitable interface is enough, so the walk stops there. The list itself stays intact for
    // `freeifaddrs`.
    for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next)
        up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return up ? engine::Reachability::ViaLocalNetwork : engine::Reachability::NotReachable;
}

} // namespace platform::desktop
