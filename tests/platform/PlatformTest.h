#pragma once

#include "base/Task.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <optional>

namespace corvana {

/// One run of the platform layer in a folder of its own, on a manual clock.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { Restart(); }
    ~PlatformTest() override { Clock::Stop(); }

    void Restart()
    {
        Clock::StartManual(DateTime());
        platform.emplace(folder.path());
    }

    static bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10'000); }

    template <class T>
    static T Await(const Task<T>& task)
    {
        if (!WaitUntil([&] { return task.IsFinished(); }))
            throw std::runtime_error("The task did not finish.");
        return task.Value();
    }

    QTemporaryDir folder;
    std::optional<Platform> platform;
    QObject listener;
};

} // namespace corvana
