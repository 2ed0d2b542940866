/*
 * Sends a gift code to the game server and pays out what comes back. Redeem waits for the reply
 * and sorts it by status; on success ParseReward reads the list of rewards, and GrantGift books
 * them one by one while collecting the rows for the reward window.
 */
#include "economy/giftcodes/GiftCodes.h"

#include "base/Log.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/rewards/RewardListManager.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/requests/AskingAccount.h"
#include "persistence/requests/GameServer.h"
#include "persistence/requests/JsonHelper.h"
#include "shell/panels/MessageBox.h"

namespace corvana {

namespace {

void GrantGift(const Reward& reward, RewardRows& rows)
{
    BackpackManager& backpack = *BackpackManager::Instance;
    const BackpackPtr item = backpack.FindRow(reward.Type);
    // An unknown item or an amount below one is skipped, and the rest of the gift is still
    // granted.
    if (!item || reward.Value <= 0)
        return;
    if (item->IsGear()) {
        // Star decides which of the two amounts receives the value: 3 with a star is passed as 0
        // and 3, without one as 3 and 0.
        backpack.Add(&rows, item->ID, reward.Star ? 0 : reward.Value, reward.Star ? reward.Value : 0);
    } else if (item->ItemType == ItemType::Egg) {
        const BackpackPtr egg = backpack.AddEggToBackBack(reward.Value, item->ItemClass);
        // AddEggToBackBack is not given the rows, so the egg's row is added here.
        rows.push_back({RewardTypeEnum::Egg, item->ItemClass, egg->ID, reward.Value});
    } else {
        RewardHandler::RewardHandlerFactory::GetHandler(item->consumableType)
            ->Handle({reward, item, rows, reward.Value});
    }
}

} // namespace

Task<bool> GiftCodes::Redeem(QString code)
{
    const HttpRequest request = GameServer::PostAsPlayer("v1/Setting/GiftCode.php").Field("code", code);
    // Made before the wait and asked right after it: if the account is gone by then, the reply is
    // dropped without a reward or a message.
    const AskingAccount account;
    const auto reply = co_await GameServer::Ask<QString>(request);
    if (account.IsGone())
        co_return false;
    // A failed request is only logged here; the status still decides the result below.
    if (!reply.http.Ok())
        Log::Warning("Request failed: " + reply.http.Error);

    // "used" is the success: the code is used up now. "exist" means that it had been before.
    if (reply.status == "used")
        co_return ParseReward(reply.message);
    if (reply.status == "exist")
        MessageBox::ShowInfoPhrase("GiftCode.Used");
    else if (reply.status == "noexist")
        MessageBox::ShowErrorPhrase("GiftCode.NotExist");
    else if (reply.status == "error")
        Log::Warning("Error: " + reply.message + reply.parseError);
    co_return false;
}

bool GiftCodes::ParseReward(const QString& message)
{
    const auto rewards = JsonHelper::FromJson<Reward>(message);
    if (!rewards) {
        Log::Warning("Invalid reward data");
        // A code may well give nothing.
        return message.isEmpty();
    }
    RewardRows rows;
    for (const Reward& reward : *rewards)
        GrantGift(reward, rows);
    if (!rows.empty())
        RewardListManager::Instance->ShowRewards(rows);
    // True even when each reward was skipped, because the message itself could be read.
    return true;
}

} // namespace corvana
