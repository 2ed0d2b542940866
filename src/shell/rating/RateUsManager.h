#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Picks a quiet moment to ask the player for a rating.
class RateUsManager : public QObject, public Service<RateUsManager> {
public:
    static inline auto& Self = Instance;

    /// Two minutes from now, once no panel is shown, opens the prompt if it is due.
    Task<> ShowRateUs();

    /// No prompt for five and a half days.
    static void Postpone();
    static void OpenStorePage();

private:
    static bool IsDue();
};

} // namespace corvana
