#include "app/Scene.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Lifecycle.h"
#include "platform/Pictures.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QScreen>

using namespace corvana;

namespace {

/// A laptop's screen is often lower than the stage.
void FitToScreen(QWindow& window)
{
    const QSize room = window.screen()->availableSize().shrunkBy({0, 20, 0, 20});
    if (window.height() > room.height())
        window.resize(window.size().scaled(room, Qt::KeepAspectRatio));
}

} // namespace

int main(int argc, char** argv)
try {
    const QGuiApplication application(argc, argv);
    const Platform platform;
    Graphics::ChooseRenderer();
    Lifecycle::WatchSignals();
    Clock::Start();
    const auto stopClock = qScopeGuard(&Clock::Stop);

    Scene scene;
    QQuickWindow& window = *scene.Window();
    window.setIcon(QPixmap::fromImage(Pictures::Get("scenes/app-icon")));
    FitToScreen(window);
    Lifecycle::Watch(&window);
    scene.Start();
    window.show();
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
