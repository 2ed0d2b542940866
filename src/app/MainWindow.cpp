/*
 * Sets up the game's window and shows a splash picture in it until the scene takes over.
 * ShowSplash and DropSplash belong together, as the picture lives between them.
 */
#include "app/MainWindow.h"

#include "kit/paint/Picture.h"
#include "platform/Pictures.h"

#include <QEventLoop>
#include <QIcon>
#include <QScreen>
#include <QTimer>

namespace corvana {
namespace {

constexpr QSize StageSize(540, 960);
/// A window that opens out of sight is never drawn.
constexpr int FirstFramePatienceMs = 500;

} // namespace

MainWindow::MainWindow()
{
    setTitle("Corvana");
    setColor(Qt::black);
    resize(StageSize);
    setMinimumSize(StageSize / 2);
}

void MainWindow::FitToScreen()
{
    // The margins take 20 above and below. With 768 available, 728 remain, and the stage of 540 by
    // 960 shrinks to 409 by 728.
    const QSize room = screen()->availableSize().shrunkBy({0, 20, 0, 20});
    if (height() > room.height())
        resize(size().scaled(room, Qt::KeepAspectRatio));
}

void MainWindow::ShowSplash()
{
    splash_ = new Picture(contentItem());
    splash_->setProperty("name", "scenes/splash");
    splash_->setSize(size());
    show();

    // A local event loop lets the window draw before the caller goes on to slower work. It ends at
    // the first frame or at the time limit, and leaves user input waiting meanwhile.
    QEventLoop untilDrawn;
    connect(this, &QQuickWindow::frameSwapped, &untilDrawn, &QEventLoop::quit);
    QTimer::singleShot(FirstFramePatienceMs, &untilDrawn, &QEventLoop::quit);
    untilDrawn.exec(QEventLoop::ExcludeUserInputEvents);
    setIcon(QPixmap::fromImage(Pictures::Get("scenes/app-icon")));
}

void MainWindow::DropSplash()
{
    // The pointer is cleared as well, so a second call deletes nothing.
    delete std::exchange(splash_, nullptr);
}

} // namespace corvana
