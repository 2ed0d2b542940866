/*
 * Imitates a consent service: Update() settles whether consent is needed, and ShowFormIfRequired()
 * then obtains it, so they are called in that order. While the form is open, the second coroutine
 * waits on the TaskSource in Form until Answer() finishes it. The status lives in the shared
 * ConsentState; only an acceptance also goes to a file, from which the next run starts.
 */
#include "platform/devices/Consent.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace corvana {
namespace {

const QByteArray AcceptedMark = "accepted";

QString ConsentFile()
{
    return Storage::DataPath("consent");
}

struct ConsentState : QObject {
    Consent::Outcome Outcome = Consent::Outcome::Form;
    // Anything but the exact mark, a missing file included, starts as Unknown.
    ConsentStatus Status =
        Storage::Read(ConsentFile()) == AcceptedMark ? ConsentStatus::Obtained : ConsentStatus::Unknown;
    bool AskedThisRun = false;
    std::optional<TaskSource<bool>> Form;
    Callback<> OnFormChanged;

    Task<std::optional<ConsentError>> Update(bool underAgeOfConsent)
    {
        co_await Clock::Delay(0);
        // A failed update leaves Status alone, so a stored acceptance still permits ads.
        if (Outcome == Consent::Outcome::UpdateFails)
            co_return ConsentError{2, "The consent service cannot be reached."};
        // A child cannot consent, and so is not asked.
        if (Outcome == Consent::Outcome::NotRequired || underAgeOfConsent)
            Status = ConsentStatus::NotRequired;
        else if (Status != ConsentStatus::Obtained)
            Status = ConsentStatus::Required;
        co_return std::nullopt;
    }

    Task<std::optional<ConsentError>> ShowFormIfRequired()
    {
        co_await Clock::Delay(0);
        // No error does not mean consent: a repeated call after a refusal also ends here with
        // Status still Required. Callers have to ask CanRequestAds().
        if (Status != ConsentStatus::Required || AskedThisRun)
            co_return std::nullopt;
        if (Outcome == Consent::Outcome::FormFails)
            co_return ConsentError{1, "The consent form cannot be loaded."};

        // Set before the wait, so a second call while the form is open returns instead of
        // replacing the pending Form. A form that failed to load has not come this far and can be
        // tried again in the same run.
        AskedThisRun = true;
        bool accepted = Outcome == Consent::Outcome::Accepted;
        if (Outcome == Consent::Outcome::Form)
            accepted = co_await Ask();
        if (accepted) {
            Status = ConsentStatus::Obtained;
            Storage::Write(ConsentFile(), AcceptedMark);
        }
        co_return std::nullopt;
    }

    Task<bool> Ask()
    {
        // The task is taken before the callback, because a listener may answer at once and thereby
        // empty Form.
        const Task<bool> answer = Form.emplace().Result();
        OnFormChanged();
        return answer;
    }
};

ConsentState& ConsentService()
{
    return Platform::State<ConsentState>();
}

} // namespace

Task<std::optional<ConsentError>> Consent::Update(bool underAgeOfConsent)
{
    return ConsentService().Update(underAgeOfConsent);
}

Task<std::optional<ConsentError>> Consent::ShowFormIfRequired()
{
    return ConsentService().ShowFormIfRequired();
}

ConsentStatus Consent::Status()
{
    return ConsentService().Status;
}

bool Consent::CanRequestAds()
{
    return Status() == ConsentStatus::Obtained || Status() == ConsentStatus::NotRequired;
}

bool Consent::IsFormShown()
{
    return ConsentService().Form.has_value();
}

void Consent::Answer(bool accepted)
{
    // Form is emptied first, so listeners already see it closed and a second answer finds nothing
    // to finish.
    if (const auto form = std::exchange(ConsentService().Form, std::nullopt)) {
        ConsentService().OnFormChanged();
        form->Finish(accepted);
    }
}

Callback<>& Consent::OnFormChanged()
{
    return ConsentService().OnFormChanged;
}

void Consent::SetOutcome(Outcome outcome)
{
    ConsentService().Outcome = outcome;
}

} // namespace corvana
