#pragma once

#include <QQuickWindow>

namespace corvana {

/// The window that the Scene fills. It needs neither services nor templates, so it can be up before them.
class MainWindow : public QQuickWindow {
public:
    MainWindow();

    /// A laptop's screen is often lower than the stage.
    void FitToScreen();
    /// Opens with the splash's picture alone, and returns once that is drawn.
    void ShowSplash();
    /// The scene has a splash of its own from here on.
    void DropSplash();

private:
    QQuickItem* splash_ = nullptr;
};

} // namespace corvana
