#pragma once

#include "core/numbers/NumberEncoder.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// Tells how many monsters and bosses fell during a time jump.
class ViewTimeJumpYouKilled : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString monsters MEMBER monsters CONSTANT)
    Q_PROPERTY(QString boss MEMBER boss CONSTANT)

public:
    ViewTimeJumpYouKilled(int kills, int bossKills)
        : monsters(NumberEncoder::FormatNumber(kills)), boss(NumberEncoder::FormatNumber(bossKills))
    {
    }

private:
    QString monsters;
    QString boss;
};

} // namespace corvana
