/*
 * Fills one announcement and takes it off the screen again. Init turns the feature into a
 * translated title and an icon, and Close lets the fade play before it tells listeners and deletes
 * the object.
 */
#include "core/unlocks/NewUnlock.h"

#include "core/text/Language.h"
#include "platform/Clock.h"

#include <array>
#include <utility>

namespace corvana {

namespace {

constexpr double AnnouncementFadeSeconds = 0.4;

struct FeatureLook {
    const char* titleKey;
    const char* icon;
};

// In the order of UnlockElementEnum.
constexpr auto FeatureLooks = std::to_array<FeatureLook>({
    {"Shop.Title", "icons/u_shop"},
    {"Player.Chat", "icons/u_chat"},
    {"Marketplace.Title", "icons/u_marketplace"},
    {"Egg.Incubator", "icons/u_incubator"},
    {"OpenExpedition.Title", "icons/u_expedition"},
    {"OpenHeros.Title", "icons/u_heros"},
    {"OpenManagers.Title", "icons/u_updates"},
    {"Friends.Title", "icons/u_friends"},
    {"Backpack.Title", "icons/u_backpack"},
    {"Calendar.Title", "icons/u_calendar"},
    {"SpinOfWheel.Title", "icons/u_wheel"},
    {"Unlock.CatchingFlies", "icons/u_fly"},
    {"Event.Title", "icons/u_events"},
    {"CheckList.Title", "icons/u_check_list"},
    {"LuckyTrain.Title", "icons/u_train"},
    {"MergeItems.Title", "icons/u_merge_icon"},
    {"Dungeon.Title", "icons/u_dungeon"},
});

} // namespace

void NewUnlock::Init(UnlockElementEnum kind)
{
    // The enum value is the row number, so a new feature needs its row at the same place; at()
    // throws if there is none.
    const FeatureLook& look = FeatureLooks.at(static_cast<std::size_t>(kind));
    unlockElementEnum = kind;
    unlockedText = Language::Format("Unlock.Feature", Language::Load(look.titleKey));
    unlockedIcon = look.icon;
    emit changed();
}

void NewUnlock::Close()
{
    // A second tap during the fade stops here, so onClose runs once.
    if (std::exchange(closing_, true))
        return;
    emit changed();
    Clock::After(this, AnnouncementFadeSeconds, [this] {
        emit closed();
        onClose();
        // Deferred, because this lambda still runs on behalf of the object.
        deleteLater();
    });
}

} // namespace corvana
