#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Brings up the privacy notice until the player has accepted it once.
class ShowPP : public QObject, public Service<ShowPP> {
public:
    Task<> Show();
};

} // namespace corvana
