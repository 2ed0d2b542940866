#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Says what a reward is good for.
class ViewInfoBox : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString title MEMBER Title CONSTANT)
    Q_PROPERTY(QString description MEMBER Description CONSTANT)

public:
    ViewInfoBox(QString title, QString description) : Title(std::move(title)), Description(std::move(description)) {}

    QString Title;
    QString Description;
};

} // namespace corvana
