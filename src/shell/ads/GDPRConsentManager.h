#pragma once

#include "base/Service.h"
#include "base/Task.h"

#include <QObject>

namespace corvana {

/// Asks for the player's consent to advertising, and tells the AdManager once ads may be requested.
class GDPRConsentManager : public QObject, public Service<GDPRConsentManager> {
public:
    /// Starts the step; once it has completed, only tells the AdManager again.
    void Init();

private:
    Task<> Request();
    void Complete();

    bool consentRequestInProgress = false;
    bool consentFlowCompleted = false;
};

} // namespace corvana
