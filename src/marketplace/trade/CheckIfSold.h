#pragma once

#include "base/Task.h"

#include <QObject>

namespace corvana {

/// After every load, asks the server which of the player's offers were bought while the game was closed.
class CheckIfSold : public QObject {
public:
    CheckIfSold();

private:
    Task<> Check();
};

} // namespace corvana
