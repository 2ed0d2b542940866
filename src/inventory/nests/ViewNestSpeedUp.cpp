/*
 * Brings the end of one nest's hatching nearer and then closes the panel. Rubies set hatchingTime
 * to the present moment, while the ad and the time stones both pass their minutes to
 * OnTimeSelected. A clock emits changed every second, so that the time and the price on show keep
 * up.
 */
#include "inventory/nests/ViewNestSpeedUp.h"

#include "base/Log.h"
#include "core/text/StringExtensions.h"
#include "economy/shortage/ViewNotEnough.h"
#include "economy/shortage/ViewSelectTimeStone.h"
#include "events/checklist/CheckListGenerateDailyTask.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/items/ItemLooks.h"
#include "inventory/nests/Hatching.h"
#include "shell/ads/AdManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewNestSpeedUp::ViewNestSpeedUp(Nest& record) : nest(record)
{
    OpenedLevel = 2;
    CloseSound = SoundManager::PanelClose;
    const BackpackPtr egg = Hatching::EggIn(nest);
    // Without an egg the look and the rarity stay empty, and the clock below is not started.
    if (!egg) {
        Log::Warning("[ViewNestSpeedUp] Init->item not found");
        return;
    }
    look_ = LookOf(*egg);
    RarityText = ClassNameOf(egg->ItemClass);
    Clock::Every(this, 1, [this] { emit changed(); });
}

void ViewNestSpeedUp::HandleRubies()
{
    SoundManager::Play(SoundManager::Click);
    // The price is worked out again at the click. At zero nothing is paid and the panel just
    // closes; a refused payment returns before the time is touched.
    if (const int price = Hatching::RubyPrice(Hatching::TimeLeft(nest)); price > 0) {
        if (!ViewNotEnough::TryPay(BacpackItemEnum::Ruby, price))
            return;
        nest.hatchingTime = Clock::UtcNow();
    }
    Close();
}

void ViewNestSpeedUp::HandleAd()
{
    const auto reward = [this] {
        CheckListGenerateDailyTask::UpdateTask(CheckListEnum::WatchAd, 1);
        OnTimeSelected(AdMinutes);
    };
    AdManager::Instance->Watch(this, reward, AdEventType::IncubatorEgg);
}

void ViewNestSpeedUp::UseTimeStone()
{
    const auto secondsLeft = static_cast<int>(Hatching::TimeLeft(nest).WholeSeconds());
    auto* picker = PanelManager::Instance->Open<ViewSelectTimeStone>(secondsLeft);
    picker->onSelected.Set(this, [this](int minutes) { OnTimeSelected(minutes); });
}

void ViewNestSpeedUp::OnTimeSelected(int minutes)
{
    // Taking minutes off moves the end nearer: with 30, an end at 12:45 becomes 12:15. The result
    // may lie in the past.
    nest.hatchingTime = nest.hatchingTime.AddMinutes(-minutes);
    Close();
}

QString ViewNestSpeedUp::TimeText() const
{
    return Hatching::TimeText(nest);
}

QString ViewNestSpeedUp::TimeRubies() const
{
    return Hatching::HasHatched(nest) ? QString() : "(-" + TimeText() + ")";
}

QString ViewNestSpeedUp::ValueRubies() const
{
    return StringExtensions::NumberFormat(Hatching::RubyPrice(Hatching::TimeLeft(nest)));
}

bool ViewNestSpeedUp::HasTimeStone()
{
    return BackpackManager::Instance->OwnsAny(ConsumableType::TimeStone);
}

} // namespace corvana
