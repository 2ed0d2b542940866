/*
 * Gives a test a visible 540 by 960 window whose QML runs on two hand-driven clocks, the game's
 * Clock and a Qt animation driver, which move on together as Wait steps them. A test calls Show or
 * ShowFile, which build an item and let it settle, then drives it with Click and Type and reads it
 * through Find. The window holds one shown item at a time, and showing another destroys the one
 * before. Sounds are gathered in a list for the test to compare.
 */
#pragma once

#include "kit/Kit.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <QAnimationDriver>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace corvana {

/// A window that shows a piece of QML on a clock of its own. Any QML warning fails the test.
class KitTest : public testing::Test {
protected:
    KitTest()
    {
        Clock::StartManual({});
        animations_.install();
        // The loop count of -1 makes this animation endless. Something is then running at all
        // times, and Qt does not stop the driver in the pauses between the animations under test.
        keepsAnimationsAwake_.setLoopCount(-1);
        keepsAnimationsAwake_.start();
        Kit::SetScale(1);
        Kit::Install(engine_);
        Kit::onSound.Add(&owner, [this](const QString& name) { sounds << name; });
        QObject::connect(&engine_, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                ADD_FAILURE() << qPrintable(warning.toString());
        });
        window.resize(540, 960);
        window.show();
    }

    ~KitTest() override { Clock::Stop(); }

    QQuickItem* Show(const QByteArray& qml, const QVariantMap& properties = {})
    {
        QQmlComponent component(&engine_);
        component.setData("import QtQuick\nimport Corvana.Kit\n" + qml, QUrl("qrc:/Test.qml"));
        return Create(component, properties);
    }

    QQuickItem* ShowFile(const QString& path)
    {
        QQmlComponent component(&engine_, path);
        return Create(component, {});
    }

    void Wait(double seconds)
    {
        constexpr int FrameMilliseconds = 10;
        // A wait is cut into steps of 10 ms: 0.05 seconds makes five, and a remainder rounds up to
        // a whole step.
        for (int waited = 0; waited < qRound(seconds * 1000); waited += FrameMilliseconds) {
            Clock::Advance(FrameMilliseconds / 1000.0);
            animations_.now += FrameMilliseconds;
            animations_.advance();
            // processEvents leaves deferred deletes alone, so objects given to deleteLater are
            // removed here.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        // Grabbing renders a frame at once, which settles pending layout before the test reads
        // positions.
        window.grabWindow();
    }

    // Searches depth first, testing a child before its own children. The starting item itself is
    // not tested, and null means that nothing matched.
    QQuickItem* Find(const QString& name, QQuickItem* within = nullptr)
    {
        for (QQuickItem* child : (within ? within : window.contentItem())->childItems()) {
            if (QQuickItem* found = child->objectName() == name ? child : Find(name, child))
                return found;
        }
        return nullptr;
    }

    QPoint CentreOf(const QString& name)
    {
        const QQuickItem* item = Find(name);
        if (!item)
            throw std::runtime_error("nothing is named " + name.toStdString());
        return item->mapToScene(item->boundingRect().center()).toPoint();
    }

    void Click(const QString& name) { QTest::mouseClick(&window, Qt::LeftButton, {}, CentreOf(name)); }

    void Type(const QByteArray& text)
    {
        for (const char letter : text)
            QTest::keyClick(&window, letter);
    }

private:
    struct ManualAnimations : QAnimationDriver {
        qint64 now = 0;
        qint64 elapsed() const override { return now; }
    };

    struct Idle : QAbstractAnimation {
        int duration() const override { return 1000; }
        void updateCurrentTime(int) override {}
    };

    QQuickItem* Create(QQmlComponent& component, const QVariantMap& properties)
    {
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        if (!item)
            throw std::runtime_error(component.errorString().toStdString());
        shown_.reset(item);
        item->setParentItem(window.contentItem());
        Wait(0.05);
        return item;
    }

    QTemporaryDir home_;
    Platform platform_{home_.path()};
    ManualAnimations animations_;
    Idle keepsAnimationsAwake_;
    QQmlEngine engine_;

protected:
    /// Owns listeners, and the models that have to outlive their views.
    QObject owner;
    QStringList sounds;
    QQuickWindow window;

private:
    // Declared last to be destroyed first, while the window, the models in `owner` and the engine
    // still exist.
    std::unique_ptr<QQuickItem> shown_;
};

} // namespace corvana
