#include "platform/Graphics.h"

#include <QDir>
#include <QQuickWindow>
#include <QThreadPool>

namespace corvana {
namespace {

// Looks for a device file, because making an OpenGL context just to ask it takes 300 ms.
bool HasGpu()
{
    const QDir::Filters usableDevices = QDir::System | QDir::Readable | QDir::Writable;
    return !QDir("/dev/dri").entryList({"renderD*"}, usableDevices).isEmpty() || QFileInfo::exists("/dev/nvidiactl");
}

bool WantsSoftware()
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return qEnvironmentVariable("QT_QUICK_BACKEND") == "software";
    return qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND") && !HasGpu();
}

} // namespace

void Graphics::ChooseRenderer()
{
    if (!WantsSoftware())
        return;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Qt shares each scaled picture out among the pool's threads, and waking them costs more than the painting.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

} // namespace corvana
