#include "app/Scene.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QScopeGuard>

using namespace corvana;

int main(int argc, char** argv)
try {
    const QGuiApplication application(argc, argv);
    const Platform platform;
    Graphics::ChooseRenderer();
    auto window = std::make_unique<MainWindow>();
    window->FitToScreen();
    window->ShowSplash();

    Lifecycle::Watch(window.get());
    Lifecycle::WatchSignals();
    Clock::Start();
    const auto stopClock = qScopeGuard(&Clock::Stop);
    Scene scene(std::move(window));
    scene.Start();
    return QGuiApplication::exec();
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
