/*
 * Runs the random player twice, once from a new game and once from a late save with heroes, money
 * and items. For the late save, each beginning puts an event package in the server's data folder,
 * starts the game with Enrich and then lets MeetNeighbour act on the server as another player.
 * Both tests hand Play a function that it calls again whenever it begins anew, so that function
 * has to work more than once.
 */
#include "play/RandomPlayer.h"

#include "base/Scrambler.h"
#include "inventory/heroes/HeroesManager.h"
#include "platform/Storage.h"
#include "server/LocalServer.h"
#include "social/letters/PMMessageData.h"
#include "support/EventPackage.h"

namespace corvana {
namespace {

class RandomPlay : public RandomPlayer {
protected:
    /// Heroes, money and some of every kind of item, as far as the player has run out of them.
    static void Enrich()
    {
        Wallet().SetCoins(BigInt(1'000'000'000'000'000));
        Wallet().SetMeats(5'000'000);
        Wallet().SetRubies(20'000);
        GameData.trainTicket = 20;
        GameData.Dungeon.Coins = 5000;
        if (GameData.wAData)
            GameData.wAData->Points += 500;
        for (Hero& hero : HeroesManager::Instance->heroList | std::views::take(8))
            hero.Count = std::max(hero.Count, 25);
        for (const BackpackPtr& row : Bag().items) {
            if (row->ID >= Money || Bag().FindStack(row->ID))
                continue;
            // Gear is added only for IDs divisible by 3. ID 9 is added with 0 and 5, then, being
            // odd, with 120 and 0; ID 12 with 0 and 3, then with 4 and 0.
            if (!row->IsGear()) {
                Bag().Add(nullptr, row->ID, 60, 0);
            } else if (row->ID % 3 == 0) {
                Bag().Add(nullptr, row->ID, 0, 1 + row->ID % 5);
                Bag().Add(nullptr, row->ID, row->ID % 2 ? 120 : 4, 0);
            }
        }
    }

    /// Somebody new chats, writes, asks for friendship and trades.
    void MeetNeighbour()
    {
        OtherPlayer neighbour(Server(), QString("Neighbour %1").arg(++neighbours_));
        neighbour.SetRanking(1000 * neighbours_, 500, 70);
        neighbour.Post("v1/Friend/Add.php", {{"senderID", neighbour.Id()}, {"receiverID", GameData.userID}});
        const PMMessageData letter{.userID = GameData.userID, .title = "Greetings", .message = "Shall we trade?"};
        const QString data = Scrambler::ToBase64(Scrambler::SwapCodePoints(ToJsonText(letter)));
        neighbour.Post("v1/PM/PMSend.php", {{"data", data}, {"userID", neighbour.Id()}});
        for (MarketplaceData offer : {OfferOf(RareSword, 1, 2, Rubies, 5), OfferOf(MeatPack, 3, 0, Money, 900)}) {
            // The neighbour's id keeps the offers of different neighbours apart, as this method
            // runs again for each new beginning.
            offer.uuID += neighbour.Id();
            offer.dateTime = Clock::UtcNow().AddDays(60);
            Offer(neighbour, offer);
        }
        for (const SBackpack& own : Bag().itemsToSell | std::views::take(1))
            neighbour.Post(BuyPath, {{"uuID", own.uuID}, {"userID", neighbour.Id()}});
        neighbour.Say("Only for you", GameData.userID);
        neighbour.Say("Hello, everyone!");
        WaitFor([&] { return !neighbour.Received.empty(); });
    }

private:
    int neighbours_ = 0;
};

TEST_F(RandomPlay, FromANewGame)
{
    // The update notice joins the other things that greet the player.
    Storage::Write(Server().DataFolder() + "/settings.ini", "Version=999999\n");
    Play([this] { Launch(); });
}

TEST_F(RandomPlay, FromARichLateSave)
{
    Play([this] {
        Storage::Write(Server().DataFolder() + "/event.zip", Zip(EventPackage()));
        StartAt(55, Enrich);
        // The game must have started by now, because the neighbour needs its user id and its bag.
        MeetNeighbour();
    });
}

} // namespace
} // namespace corvana
