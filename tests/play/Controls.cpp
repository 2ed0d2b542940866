#include "play/Controls.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace corvana {

namespace {

/// Does for one item what the window does before it draws.
void Arrange(QQuickItem& item)
{
    if (item.childItems().isEmpty())
        return;
    if (!item.inherits("QQuickLayout")) {
        item.ensurePolished();
    } else if (!item.parentItem()->inherits("QQuickLayout")) {
        // Wrapping text takes further rounds, and a layout left unfinished would later report a loop that is none.
        for (int round = 0; round < 3; ++round)
            item.ensurePolished();
    }
}

/// Walks the items from the front to the back, and notes the areas that would take a press.
class Survey {
public:
    explicit Survey(const QRectF& window) : window_(window) {}

    std::vector<Control> controls;

    void Visit(QQuickItem& item, QRectF clip, QString path)
    {
        if (!item.isVisible() || isAllCovered_)
            return;
        if (item.clip())
            clip &= AreaOf(item);
        if (clip.isEmpty())
            return;
        if (const QString name = item.objectName(); !name.isEmpty() && name != "stage" && name != "mainCanvas")
            path += (path.isEmpty() ? "" : "/") + name;
        Arrange(item);

        const bool takesPresses = item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton);
        // A list is dragged by its children, so they do not cover it.
        const bool isList = takesPresses && item.inherits("QQuickFlickable");
        if (isList && item.property("interactive").toBool())
            Offer(AreaOf(item) & clip, path + "/list", Control::Kind::List);

        QList<QQuickItem*> children = item.childItems();
        if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
            std::ranges::stable_sort(children, {}, &QQuickItem::z);
        for (QQuickItem* child : std::as_const(children) | std::views::reverse)
            Visit(*child, clip, path);

        if (takesPresses && !isList && !item.inherits("QQuickText")) {
            const QRectF area = AreaOf(item) & clip;
            const bool isField = item.flags() & QQuickItem::ItemAcceptsInputMethod;
            Offer(area, path, isField ? Control::Kind::Field : Control::Kind::Button);
            covers_.push_back(area);
            isAllCovered_ = isAllCovered_ || area.contains(window_);
        }
    }

private:
    static QRectF AreaOf(const QQuickItem& item) { return item.mapRectToScene({{}, item.size()}); }

    void Offer(const QRectF& area, const QString& path, Control::Kind kind)
    {
        if (area.width() < 4 || area.height() < 4)
            return;
        for (const QPointF place : {area.center(), area.topLeft() + QPointF(2, 2)}) {
            const QPoint point = place.toPoint();
            if (std::ranges::none_of(covers_, [&](const QRectF& cover) { return cover.contains(point); })) {
                controls.push_back({path, point, kind});
                return;
            }
        }
    }

    QRectF window_;
    std::vector<QRectF> covers_;
    bool isAllCovered_ = false;
};

} // namespace

std::vector<Control> ReachableControls(QQuickWindow& window)
{
    const QRectF area({}, window.size());
    Survey survey(area);
    survey.Visit(*window.contentItem(), area, {});
    // No event loop runs here to delete the delegates that a list has let go, and they would outlive their rows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return std::move(survey.controls);
}

} // namespace corvana
