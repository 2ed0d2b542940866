#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "economy/rewards/RewardList.h"

#include <QObject>

namespace corvana {

/// Shows the player what has just been granted. It grants nothing itself.
class RewardListManager : public QObject, public Service<RewardListManager> {
public:
    static inline auto& self = Instance;

    /// The rows that wait for a claim. Those of a panel that closed without one are shown again.
    RewardRows RewardList;
    /// Runs whenever a reveal panel has closed, and is never cleared.
    Callback<> OnClose;

    /// Opens the reveal panel, unless there is nothing to show.
    void ShowRewards(const RewardRows& rows);
};

} // namespace corvana
