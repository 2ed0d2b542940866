/*
 * Keeps the badges of the six tiles in step with the counters in GameData and opens the feature
 * behind each button. It polls: UpdateNew copies the counters once at construction and then every
 * half second, so other code only has to change GameData.
 */
#include "dungeons/center/OpenAdventurerCenter.h"

#include "core/game/Game.h"
#include "dungeons/expeditions/OpenExpeditionPanel.h"
#include "economy/shop/OpenShop.h"
#include "inventory/nests/ViewIncubator.h"
#include "marketplace/list/OpenOnlineShop.h"
#include "shell/effects/CurtainManager.h"
#include "shell/panels/CameraManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/sound/SoundManager.h"
#include "social/friends/OpenFriends.h"

namespace corvana {

namespace {

/// A new player's incubator wears this badge until the level below.
constexpr int IncubatorTeaserCount = 5;
constexpr int IncubatorTeaserEndLevel = 2;

} // namespace

OpenAdventurerCenter::OpenAdventurerCenter()
{
    UpdateNew();
    Clock::Every(this, 0.5, [this] { UpdateNew(); });
}

void OpenAdventurerCenter::UpdateNew()
{
    btnShop->SetWaiting(GameData.freeChestCount);
    // This uses SetCount, not SetWaiting, so the number is kept even while the tile is locked.
    // Below level 2 it is 5, and from level 2 on it is incubatorEnds.
    btnIncubator->SetCount(GameData.Level < IncubatorTeaserEndLevel ? IncubatorTeaserCount : GameData.incubatorEnds);
    btnFriends->SetWaiting(GameData.friendCount);
    btnExpedition->SetWaiting(GameData.expeditionCount);
    // The count stays 0, but the call still emits changed, which lets the tile's lock follow the
    // player's level.
    btnDungeons->SetWaiting(0);
    btnMarketplace->SetWaiting(GameData.marketCount);
}

void OpenAdventurerCenter::HandleShop()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->SlideIn<OpenShop>();
}

void OpenAdventurerCenter::HandleIncubator()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->SlideIn<ViewIncubator>();
}

void OpenAdventurerCenter::HandleFriends()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->SlideIn<OpenFriends>();
}

void OpenAdventurerCenter::HandleExpedition()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->SlideIn<OpenExpeditionPanel>();
}

void OpenAdventurerCenter::HandleDungeon()
{
    // The camera and the monster are switched before FadeEnd is called. The callback captures
    // nothing, so it does not depend on this panel still being there.
    CurtainManager::Instance->FadeStart([] {
        CameraManager::Instance->SetCamera(CameraManager::CameraType::Dungeon);
        Game::Instance->ShowMonster(false);
        CurtainManager::Instance->FadeEnd();
    });
}

void OpenAdventurerCenter::HandleMarketplace()
{
    SoundManager::Play(SoundManager::Click);
    PanelManager::Instance->SlideIn<OpenOnlineShop>();
}

} // namespace corvana
