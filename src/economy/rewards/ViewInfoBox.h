/*
 * Carries an item's look and a description to QML, which reads both as constants and is not told
 * of a later change.
 */
#pragma once

#include "kit/ItemLook.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Says what a reward is good for.
class ViewInfoBox : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook look MEMBER Look CONSTANT)
    Q_PROPERTY(QString description MEMBER Description CONSTANT)

public:
    ViewInfoBox(ItemLook look, QString description) : Look(std::move(look)), Description(std::move(description)) {}

    ItemLook Look;
    QString Description;
};

} // namespace corvana
