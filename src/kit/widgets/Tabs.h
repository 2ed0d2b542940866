#pragma once

#include "base/Callback.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// The chosen page of a TabStrip, and the "new" badge of each tab.
class Tabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a panel")
    Q_PROPERTY(int currentPageIndex READ CurrentPageIndex NOTIFY changed)
    Q_PROPERTY(QList<bool> news READ News NOTIFY changed)

public:
    /// Activates the first page on the next frame, unless the owner has chosen one by then.
    explicit Tabs(int tabCount, QObject* parent = nullptr);

    /// Raised before the index changes.
    Callback<int> OnPage;

    int CurrentPageIndex() const { return currentPageIndex; }
    QList<bool> News() const { return news; }

    void ActivateTab(int tabIndex);
    void SetNews(int tab, bool value);
    /// The player's click on a tab.
    Q_INVOKABLE void Click(int tabIndex);

signals:
    void changed();

private:
    // Not 0, so that the first activation of the first page takes effect.
    int currentPageIndex = 3;
    bool pageChosen_ = false;
    QList<bool> news;
};

} // namespace corvana
