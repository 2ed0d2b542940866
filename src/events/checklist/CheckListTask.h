/*
 * Presents one task to QML and lets the player claim it, working on a private copy, so that only
 * the claimed state changes while the row exists.
 */
#pragma once

#include "base/Callback.h"
#include "events/checklist/SimpleTask.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// One row of a check list. It shows its task as it was when the panel was built.
class CheckListTask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a row of CheckListPage")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(int pointsValue READ PointsValue CONSTANT)
    Q_PROPERTY(qreal progress READ Progress CONSTANT)
    Q_PROPERTY(QString progressValue READ ProgressValue CONSTANT)
    Q_PROPERTY(bool canClaim READ CanClaim NOTIFY changed)
    Q_PROPERTY(bool claimed READ IsClaimed NOTIFY changed)

public:
    CheckListTask(SimpleTask task, bool weekly) : task_(std::move(task)), weekly_(weekly) {}

    // Set by CheckListPage, which finds the task in the list and pays it.
    Callback<> onClaim;

    Q_INVOKABLE void HandleGetReward();
    bool IsClaimed() const { return task_.Claimed; }

signals:
    void changed();

private:
    QString Title() const;
    QString Icon() const;
    // Multiplies before dividing, in whole numbers: 10 points show as 25 on the weekly page, and 5
    // show as 12 because the half is dropped.
    int PointsValue() const { return weekly_ ? task_.Points * 5 / 2 : task_.Points; }
    qreal Progress() const;
    QString ProgressValue() const;
    bool CanClaim() const { return task_.IsComplete() && !IsClaimed(); }

    SimpleTask task_;
    bool weekly_;
};

} // namespace corvana
