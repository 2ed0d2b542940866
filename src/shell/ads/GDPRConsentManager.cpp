/*
 * Runs the consent flow as a coroutine: it updates the consent information, shows the form if
 * required, and notifies the AdManager once ads may be requested. Init() is the entry, and two
 * flags decide whether a call starts a request, does nothing while one runs, or only notifies
 * again. A flow that ends without permission leaves both flags false, so a later Init() asks
 * again.
 */
#include "shell/ads/GDPRConsentManager.h"

#include "base/Log.h"
#include "platform/Settings.h"
#include "platform/devices/Consent.h"
#include "shell/ads/AdManager.h"

#include <array>

namespace corvana {
namespace {

QString ConsentSummary()
{
    // The status serves as the index, so these names must follow its numeric values; at() throws
    // beyond the fourth.
    constexpr std::array names{"Unknown", "NotRequired", "Required", "Obtained"};
    return QString("Status=%1, CanRequestAds=%2")
        .arg(names.at(static_cast<size_t>(Consent::Status())), Consent::CanRequestAds() ? "True" : "False");
}

void NotifyAdManager()
{
    if (Consent::CanRequestAds() && AdManager::Instance)
        AdManager::Instance->InitializeAfterConsent();
}

} // namespace

void GDPRConsentManager::Init()
{
    if (consentFlowCompleted)
        NotifyAdManager();
    else if (!consentRequestInProgress)
        Request();
}

Task<> GDPRConsentManager::Request()
{
    // Set before the first co_await, so that an Init() arriving during the wait starts no second
    // request.
    consentRequestInProgress = true;
    Log::Info("GDPR: requesting consent information update...");
    const auto updateError = co_await Consent::Update(/*underAgeOfConsent=*/false);
    if (updateError) {
        Log::Error(QString("GDPR consent update failed [%1]: %2").arg(updateError->Code).arg(updateError->Message));
    } else {
        Log::Info("GDPR: consent information updated. " + ConsentSummary());
        const auto formError = co_await Consent::ShowFormIfRequired();
        if (formError)
            Log::Error(QString("GDPR consent form failed [%1]: %2").arg(formError->Code).arg(formError->Message));
        else
            Log::Info("GDPR: consent form flow returned. " + ConsentSummary());
    }
    consentRequestInProgress = false;

    // A consent from an earlier run holds even when the update has failed.
    if (Consent::CanRequestAds())
        Complete();
    else if (!updateError)
        Log::Warning("GDPR consent flow finished, but ads cannot be requested yet.");
}

void GDPRConsentManager::Complete()
{
    consentFlowCompleted = true;
    // Only Obtained is stored as 1; NotRequired gives 0, even if ads can be requested.
    Settings::SetInt("UserConsent", Consent::Status() == ConsentStatus::Obtained ? 1 : 0);
    Log::Info("GDPR consent flow finished. " + ConsentSummary());
    NotifyAdManager();
}

} // namespace corvana
