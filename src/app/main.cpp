#include "app/Scene.h"
#include "base/Log.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Lifecycle.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QScopeGuard>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <vector>
#endif

using namespace corvana;

namespace {

/// Closing the display unloads the GL driver before the leak check: what the driver still held then counts as leaked,
/// under no library's name, where no suppression can tell it from a leak of ours. So the sanitize build keeps every
/// library that is loaded at the end until the process ends.
void KeepLibrariesForTheLeakCheck()
{
#if defined(__SANITIZE_ADDRESS__)
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* found) {
            if (*library->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace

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
    const int status = QGuiApplication::exec();
    KeepLibrariesForTheLeakCheck();
    return status;
} catch (const std::exception& error) {
    Log::Error(error.what());
    return 1;
}
