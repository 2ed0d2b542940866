#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace corvana {

/// Sends damage numbers and small rewards floating up from a FloatingTexts item.
class FloatingTextSpawner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a fight")

public:
    using QObject::QObject;

    static constexpr QColor Red{255, 0, 0};
    static constexpr QColor Yellow{255, 235, 4};

    void SpawnFloatingText(const QString& textToDisplay, const QColor& color) { emit spawned(textToDisplay, color); }

signals:
    void spawned(const QString& text, const QColor& color);
};

} // namespace corvana
