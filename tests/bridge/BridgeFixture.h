/*
 * Connects a Facade to test doubles, so that a test calls the facade, answers through native or
 * http, and then reads the recorded calls and the log.
 */
#pragma once

#include "bridge/services/Facade.h"
#include "support/FakeNativeApi.h"
#include "support/HandAnsweredHttp.h"
#include "support/ManualScheduler.h"
#include "support/RecordingLog.h"

#include <gtest/gtest.h>

namespace bridge::test
{

/// A facade over a recording transport and a hand-answered HTTP client.
class BridgeFixture : public ::testing::Test
{
protected:
    support::RecordingLog log;
    support::ManualScheduler loop;
    support::HandAnsweredHttp http;
    Logger logger{log.Console()};
    support::FakeNativeApi* native = nullptr;
    int transportsMade = 0;
    // Must stay the last member, since it uses those above. The facade owns the transport; native
    // only observes it and is null until the factory has run.
    Facade facade{{logger, log.log, loop, loop, loop, http, [this] {
                       ++transportsMade;
                       auto api = std::make_unique<support::FakeNativeApi>();
                       native = api.get();
                       return api;
                   }}};

    // Needs at least one recorded call, and the reference may dangle once another is recorded.
    [[nodiscard]] const support::FakeNativeApi::Call& LastCall() const { return native->calls.back(); }
};

} // namespace bridge::test
