#pragma once

#include "events/checklist/SimpleTask.h"
#include "kit/RowModel.h"

namespace corvana {

/// The daily or the weekly page of the check-list panel.
class CheckListPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by OpenCheckList")
    Q_PROPERTY(corvana::RowModel* tasks READ Tasks CONSTANT)
    Q_PROPERTY(corvana::RowModel* chests READ Chests CONSTANT)
    Q_PROPERTY(int points READ Points NOTIFY changed)
    Q_PROPERTY(qreal progress READ Progress NOTIFY changed)
    Q_PROPERTY(QString remainingTimeText READ RemainingTimeText NOTIFY ticked)

public:
    explicit CheckListPage(bool weekly);

    /// Makes the rows from the list as it is now.
    void Build();
    /// Brings the bar and the chests in line with the claimed points.
    void CheckNew();
    bool HasNews() const;

signals:
    void changed();
    void ticked();
    /// A task or a chest has been paid, which may also have finished a task of the other page.
    void claimed();

private:
    /// Moves the claimed rows below the others.
    void SortTasks();
    void HandleTaskClaim(CheckListEnum type);

    RowModel* Tasks() { return &taskRows_; }
    RowModel* Chests() { return &chests_; }
    int Points() const;
    qreal Progress() const;
    QString RemainingTimeText() const;

    bool weekly_;
    std::vector<SimpleTask> shownTasks_;
    RowModel taskRows_;
    RowModel chests_;
};

} // namespace corvana
