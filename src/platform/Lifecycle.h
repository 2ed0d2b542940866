#pragma once

#include "base/Callback.h"

class QWindow;

namespace corvana {

/// A wish to quit, which any listener may refuse.
class QuitRequest {
public:
    void Refuse() { refused_ = true; }
    bool IsRefused() const { return refused_; }

private:
    bool refused_ = false;
};

/// Going to the background, coming back and quitting.
class Lifecycle {
public:
    /// These two strictly alternate, OnBackground first. Game time stands still between them.
    static Callback<>& OnBackground();
    static Callback<>& OnForeground();
    static Callback<QuitRequest&>& OnQuitRequest();
    /// Raised once, when the game really quits.
    static Callback<>& OnQuit();

    static bool IsInBackground();
    static void SetInBackground(bool background);

    /// Asks the listeners, and quits unless one of them refuses.
    static void RequestQuit();
    /// Quits without asking: raises OnQuit and ends the application's event loop.
    static void Quit();
    static bool HasQuit();

    /// The window minimised or hidden is the background, and its close button a quit request.
    static void Watch(QWindow* window);
    /// From now on SIGINT and SIGTERM are quit requests.
    static void WatchSignals();
};

} // namespace corvana
