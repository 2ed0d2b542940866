/*
 * Init copies the pending rows and prepares the small cards. With several rows, each Claim sends
 * the large card off and brings the next one; when the last has left, GanerateList fades in the
 * small cards. A single row skips that stage. Once animationsComplete is set, Claim clears the
 * pending list and closes.
 */
#include "economy/rewards/ViewRewardList.h"

#include "economy/rewards/RewardCard.h"
#include "economy/rewards/RewardListManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void ViewRewardList::Init()
{
    rows_ = RewardListManager::Instance->RewardList;
    if (rows_.empty()) {
        OnBeforeOpen.Set(this, [this] { Close(); });
        return;
    }
    // The small cards exist from the start but stay invisible until GanerateList fades them in.
    for (const RewardList& row : rows_)
        slots_.Append(new RewardCard(row))->Alpha = 0;
    rewardListCount = slots_.Count();
    OnOpen.Set(this, [this] {
        // An impatient press may have turned the first card already.
        if (rewardCurrent == 0)
            MoveItem();
    });
}

void ViewRewardList::Claim()
{
    if (animationsComplete) {
        RewardListManager::Instance->RewardList.clear();
        Close();
        return;
    }
    if (rewardListCount > 1) {
        for (RewardCard* card : rElements.Rows<RewardCard>())
            SendAway(card);
    }
    // The next card joins rElements while the old one is still flying, so the model runs empty
    // only after the last row.
    MoveItem();
}

void ViewRewardList::GanerateList()
{
    summaryShown_ = true;
    for (RewardCard* card : slots_.Rows<RewardCard>())
        card->FadeIn([this] { animationsComplete = true; });
    emit changed();
}

void ViewRewardList::MoveItem()
{
    if (rewardCurrent >= std::ssize(rows_))
        return;
    SoundManager::Play(SoundManager::Click);
    RewardCard* card = rElements.Append(new RewardCard(rows_[rewardCurrent++]));
    const bool alone = rewardListCount == 1;
    if (alone)
        card->FadeIn([this] { animationsComplete = true; });
    card->FlyToCenter(moveSpeed, [this, alone] {
        if (alone)
            animationsComplete = true;
        emit cardArrived();
    });
    emit changed();
}

void ViewRewardList::SendAway(RewardCard* card)
{
    // Repeated presses must not send off a card that is already at End.
    if (card->itemPosEnum == ItemPosEnum::End)
        return;
    card->FlyToEnd(isAccelerated ? 2 * moveSpeed : moveSpeed, [this, card] {
        rElements.Remove(card);
        if (rElements.Count() == 0)
            GanerateList();
    });
}

} // namespace corvana
