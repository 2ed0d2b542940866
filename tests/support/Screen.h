#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <vector>

namespace corvana {

/// What a player can see and reach in a window.
///
/// A path is objectNames from the outside in, with any levels left out: "confirm", "ViewItem/confirm". "row[2]" is
/// the third visible match in reading order, counted among the rows that exist.
class Screen : public QObject {
public:
    explicit Screen(QQuickWindow& window);

    QQuickWindow& Window() const { return window_; }
    /// Lays everything out and draws it.
    QImage Draw() const;

    /// The visible matches, the lowest layer first.
    std::vector<QQuickItem*> FindAll(const QString& path) const;
    /// The match in the highest panel, and there the first; null when there is none.
    QQuickItem* Find(const QString& path) const;
    /// Every visible text at or below the item.
    static QStringList Texts(const QQuickItem& item);

    /// Scrolls the lists around the item until it is in view.
    void Reveal(QQuickItem& item) const;
    /// Why a press on the item's middle would not reach it; empty when it would.
    QString Obstacle(const QQuickItem& item) const;
    static QPoint Middle(const QQuickItem& item);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QQuickWindow& window_;
};

} // namespace corvana
