#pragma once

#include "play/Controls.h"

#include <QHash>

#include <random>

namespace corvana {

/// Chooses among controls so as to reach every corner: it prefers those that have been used little, and learns which
/// others lead to such controls.
class Curiosity {
public:
    const Control& Choose(const std::vector<Control>& controls, std::mt19937& dice);
    qsizetype KnownControls() const { return known_.size(); }

private:
    struct Knowledge {
        double uses = 0;
        /// The appeal of the best control that came into reach afterwards, averaged over the last uses.
        double prospect = 0;
    };

    QString KindOf(const Control& control) const;

    QHash<QString, Knowledge> known_;
    QString lastUsed_;
    QString lastTab_;
};

} // namespace corvana
