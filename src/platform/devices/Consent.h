#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QString>

#include <optional>

namespace corvana {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentError {
    int Code = 0;
    QString Message;
};

/// Stands in for a consent service. An acceptance is kept for good in a file of its own; after a refusal the form
/// returns at the next start, since the game has no setting for it. Every answer comes on a later frame.
class Consent {
public:
    /// What happens to the next request. Only with Form does the player see anything.
    enum class Outcome { Form, Accepted, Declined, NotRequired, UpdateFails, FormFails };

    static Task<std::optional<ConsentError>> Update(bool underAgeOfConsent);
    static Task<std::optional<ConsentError>> ShowFormIfRequired();
    static ConsentStatus Status();
    static bool CanRequestAds();

    /// For the form.
    static bool IsFormShown();
    static void Answer(bool accepted);
    static Callback<>& OnFormChanged();

    static void SetOutcome(Outcome outcome);
};

} // namespace corvana
