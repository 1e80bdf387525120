/*
 * Blocks SIGINT and SIGTERM so that they stay pending, and polls for them without waiting.
 */
#include "platform/desktop/QuitSignals.h"

#include <csignal>
#include <ctime>

namespace platform::desktop
{

namespace
{

sigset_t QuitSet()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

QuitSignals::QuitSignals()
{
    const auto set = QuitSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

QuitSignals::~QuitSignals()
{
    const auto set = QuitSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

bool QuitSignals::Arrived() const
{
    const auto set = QuitSet();
    const timespec now{0, 0};
    bool arrived = false;
    // The zero timeout returns at once; looping takes both signals if both are pending, so they
    // count as one arrival.
    while (sigtimedwait(&set, nullptr, &now) > 0)
        arrived = true;
    return arrived;
}

} // namespace platform::desktop
