/*
 * Keeps the game clock and Qt's animations together: Step raises seconds_ before advance(), which
 * reads it through elapsed(), while an animation without end keeps the driver running.
 */
#include "support/VirtualTime.h"

#include "platform/Clock.h"

#include <QCoreApplication>

namespace corvana {

VirtualTime::VirtualTime(DateTime utc)
{
    Clock::StartManual(utc);
    install();
    endless_.setStartValue(0);
    endless_.setEndValue(1);
    endless_.setLoopCount(-1);
    endless_.start();
    QCoreApplication::processEvents();
}

VirtualTime::~VirtualTime()
{
    endless_.stop();
    QCoreApplication::processEvents();
    uninstall();
    Clock::Stop();
}

void VirtualTime::Step(double seconds)
{
    seconds_ += seconds;
    Clock::Advance(seconds);
    advance();
}

} // namespace corvana
