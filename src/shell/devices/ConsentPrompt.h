#pragma once

#include <QObject>
#include <QtQml/qqml.h>

namespace corvana {

/// Joins the consent form to the service that asks for it.
class ConsentPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)

public:
    explicit ConsentPrompt(QObject* parent = nullptr);

    bool IsShown() const;
    Q_INVOKABLE void Answer(bool accepted);

signals:
    void changed();
};

} // namespace corvana
