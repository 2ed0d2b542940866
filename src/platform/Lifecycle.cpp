/*
 * Follows the game into the background, back again and out. Window events and quit signals lead to
 * SetInBackground and RequestQuit, which change one LifecycleState and call its listeners.
 * RequestQuit lets listeners refuse; Quit does not ask, and runs its listeners once.
 */
#include "platform/Lifecycle.h"

#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWindow>

#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>

namespace corvana {
namespace {

/// A signal handler may do next to nothing, so it only counts up this descriptor for the event loop.
int quitSignalCounter = -1;

void CountQuitSignal(int)
{
    // The signal may land between a failed call and the reading of its errno, which the write
    // could overwrite.
    const int interruptedErrno = errno;
    eventfd_write(quitSignalCounter, 1);
    errno = interruptedErrno;
}

class LifecycleState : public QObject {
public:
    Callback<> OnBackground;
    Callback<> OnForeground;
    Callback<QuitRequest&> OnQuitRequest;
    Callback<> OnQuit;
    bool InBackground = false;
    bool HasQuit = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Once the game has quit, the close event passes, so that the window can really close.
        // Before that it is swallowed and becomes a request.
        if (event->type() != QEvent::Close || HasQuit)
            return false;
        event->ignore();
        Lifecycle::RequestQuit();
        return true;
    }
};

LifecycleState& Life()
{
    return Platform::State<LifecycleState>();
}

} // namespace

Callback<>& Lifecycle::OnBackground()
{
    return Life().OnBackground;
}

Callback<>& Lifecycle::OnForeground()
{
    return Life().OnForeground;
}

Callback<QuitRequest&>& Lifecycle::OnQuitRequest()
{
    return Life().OnQuitRequest;
}

Callback<>& Lifecycle::OnQuit()
{
    return Life().OnQuit;
}

bool Lifecycle::IsInBackground()
{
    return Life().InBackground;
}

void Lifecycle::SetInBackground(bool background)
{
    if (background == IsInBackground() || HasQuit())
        return;
    Life().InBackground = background;
    // The clock changes before the listeners run, so they find it already paused or going again.
    Clock::SetPaused(background);
    if (background)
        Life().OnBackground();
    else
        Life().OnForeground();
}

void Lifecycle::RequestQuit()
{
    if (HasQuit())
        return;
    QuitRequest request;
    Life().OnQuitRequest(request);
    if (!request.IsRefused())
        Quit();
}

void Lifecycle::Quit()
{
    // The flag is set before the listeners run, so one that calls Quit again returns here.
    if (std::exchange(Life().HasQuit, true))
        return;
    Life().OnQuit();
    // Later, because quitting closes the window, and this may be its close event.
    QMetaObject::invokeMethod(&Life(), &QCoreApplication::quit, Qt::QueuedConnection);
}

bool Lifecycle::HasQuit()
{
    return Life().HasQuit;
}

void Lifecycle::Watch(QWindow* window)
{
    window->installEventFilter(&Life());
    QObject::connect(window, &QWindow::visibilityChanged, &Life(), [](QWindow::Visibility visibility) {
        SetInBackground(visibility == QWindow::Hidden || visibility == QWindow::Minimized);
    });
}

void Lifecycle::WatchSignals()
{
    // The descriptor belongs to the process and is reused by later runs. As a semaphore it gives
    // back one signal for each read, and without blocking a read of zero fails at once.
    if (quitSignalCounter < 0)
        quitSignalCounter = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK | EFD_SEMAPHORE);
    if (quitSignalCounter < 0) {
        Log::Warning("Signals cannot be watched; they will end the game without a save.");
        return;
    }

    auto* notifier = new QSocketNotifier(quitSignalCounter, QSocketNotifier::Read, &Life());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        eventfd_t one = 0;
        if (eventfd_read(quitSignalCounter, &one) == 0)
            RequestQuit();
    });
    // Installed last, because the handler writes to the descriptor. If that could not be made, the
    // signals keep the handling they had.
    std::signal(SIGINT, CountQuitSignal);
    std::signal(SIGTERM, CountQuitSignal);
}

} // namespace corvana
