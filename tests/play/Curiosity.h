#pragma once

#include "play/Controls.h"

#include <QHash>

#include <random>

namespace corvana {

/// Chooses among controls so as to reach every corner: it prefers those that have been used little, and those behind
/// which much has been found.
class Curiosity {
public:
    const Control& Choose(const std::vector<Control>& controls, std::mt19937& dice);
    qsizetype KnownControls() const { return known_.size(); }

private:
    struct Knowledge {
        QString foundBehind;
        double uses = 1;
        double discoveries = 1;
    };

    void Discover(const QString& kind);

    QHash<QString, Knowledge> known_;
    QString lastUsed_;
};

} // namespace corvana
