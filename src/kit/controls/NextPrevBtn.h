#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Whether an ArrowButton leads anywhere.
class NextPrevBtn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)

public:
    using QObject::QObject;

    bool IsActive() const { return active_; }
    bool IsShown() const { return shown_; }

    /// True also shows a hidden arrow; false only turns it gray.
    void Set(bool value);
    void Hide();

signals:
    void changed();

private:
    bool active_ = true;
    bool shown_ = true;
};

} // namespace corvana
