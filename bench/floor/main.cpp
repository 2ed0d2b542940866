#include "../Meters.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

using namespace corvana::bench;

/// What any Qt Quick program costs: an empty window of the game's size.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
    const auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        Report("first_frame_at", WallMs());
        Report("peak_mb", MemoryMb("VmHWM:"));
        std::_Exit(0);
    });
    return QGuiApplication::exec();
}
