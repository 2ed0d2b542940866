#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Asks for an ad on behalf of a template, and turns ready once there has been one. See WatchAdButton.
class AdOffer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ IsReady NOTIFY changed)

public:
    explicit AdOffer(QObject* parent = nullptr);

    bool IsReady() const { return ready_; }

signals:
    void changed();

private:
    bool ready_ = false;
};

} // namespace corvana
