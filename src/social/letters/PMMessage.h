/*
 * Holds one letter for display in the inbox and lets QML open it. The list that creates the row
 * sets onDeleted to learn when to remove it.
 */
#pragma once

#include "base/Callback.h"
#include "social/letters/PMMessageData.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// One row of the inbox.
class PMMessage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by ViewPMList")
    Q_PROPERTY(QString playerName READ PlayerName CONSTANT)
    Q_PROPERTY(QString title READ PMTitle CONSTANT)
    Q_PROPERTY(QString date READ PMDate CONSTANT)

public:
    explicit PMMessage(PMMessageData pm) : PM(std::move(pm)) {}

    // Called without arguments, so the listener has to capture which row it belongs to.
    Callback<> onDeleted;

    Q_INVOKABLE void HandleOpenPM();

private:
    QString PlayerName() const { return PM.userName; }
    QString PMTitle() const { return PM.title; }
    QString PMDate() const;

    // Never changes after construction, which is why the properties can be CONSTANT.
    const PMMessageData PM;
};

} // namespace corvana
