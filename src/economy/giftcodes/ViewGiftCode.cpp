/*
 * Takes the typed code through the rate limit and the length check, then hands it to GiftCodes.
 * The panel closes only when the code was redeemed; otherwise it stays open for another try.
 */
#include "economy/giftcodes/ViewGiftCode.h"

#include "core/state/GameData.h"
#include "core/text/Language.h"
#include "economy/giftcodes/GiftCodes.h"
#include "persistence/requests/RequestRateLimiter.h"
#include "shell/panels/MessageBox.h"
#include "shell/sound/SoundManager.h"

#include <QtMath>

namespace corvana {

void ViewGiftCode::HandleConfirm()
{
    if (!RequestRateLimiter::IsAllowed(GameData.userID)) {
        // Rounded up, so that a remaining 0.3 seconds reads as 1 and not as 0.
        const int seconds = qCeil(RequestRateLimiter::GetCooldownRemaining(GameData.userID));
        MessageBox::ShowError(Language::Load("MessageBox.Error"),
                              QString("%1 %2s").arg(Language::Load("GiftCode.RateLimit")).arg(seconds));
        return;
    }
    // This check stands before RecordAttempt, so a code that is too short does not count as an
    // attempt.
    if (inputField.size() < MIN_CODE_LENGTH) {
        SoundManager::Play(SoundManager::UIError);
        return;
    }
    RequestRateLimiter::RecordAttempt(GameData.userID);
    SoundManager::Play(SoundManager::Click);
    Send();
}

void ViewGiftCode::ProcessReward(const QString& message)
{
    if (GiftCodes::ParseReward(message))
        Close();
}

Task<> ViewGiftCode::Send()
{
    const bool redeemed = co_await GiftCodes::Instance->Redeem(inputField);
    if (redeemed)
        Close();
}

} // namespace corvana
