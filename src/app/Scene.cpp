/*
 * Builds the running game: one struct owns the services, and a QML engine loads the views into a
 * window that is already open. The constructor creates the services first, then connects the Kit
 * and the engine and loads the root, and only then removes the window's splash. Start comes
 * afterwards as a step of its own. Taking it down goes the other way, with saving stopped first,
 * then the panels, the views and finally the services.
 */
#include "app/Scene.h"

#include "core/text/VersionManager.h"
#include "core/time/GameTimeManager.h"
#include "core/wallet/CurrencyManager.h"
#include "dungeons/center/LogicAdventurerCenter.h"
#include "dungeons/scores/DungeonCaveScoreSave.h"
#include "dungeons/scores/DungeonSendScore.h"
#include "economy/chests/LogicFreeChest.h"
#include "economy/giftcodes/GiftCodes.h"
#include "economy/managers/IncomePools.h"
#include "economy/rewards/RewardListManager.h"
#include "events/achievements/AchievementManager.h"
#include "events/package/LoadEvent.h"
#include "events/weaponry/SendScore.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "inventory/nests/LogicEgg.h"
#include "kit/Kit.h"
#include "marketplace/trade/CheckIfSold.h"
#include "marketplace/trade/TradeDesk.h"
#include "persistence/chat/ServerClient.h"
#include "persistence/remote/Load.h"
#include "persistence/remote/UpdateChecker.h"
#include "persistence/save/GameSaveManager.h"
#include "shell/account/AccountDeletion.h"
#include "shell/account/SignInManager.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/GDPRConsentManager.h"
#include "shell/analytics/AnalyticsService.h"
#include "shell/analytics/CrashReporting.h"
#include "shell/look/UIManager.h"
#include "shell/rating/RateUsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/welcome/ShowPP.h"
#include "social/announcements/PlayerUpdateLevel.h"
#include "social/emoticons/EmoticonManager.h"
#include "social/profile/SendLordData.h"
#include "social/ranking/RankingSender.h"

#include <QQmlApplicationEngine>

namespace corvana {

/// A service may use, in its constructor, only those listed above it.
struct Scene::Services {
    // C++ builds members from top to bottom and destroys them from bottom to top. Moving a line
    // therefore changes both what a service finds ready in its constructor and what is still there
    // in its destructor.
    VersionManager version;
    CameraManager camera;
    PanelManager panels;
    CurrencyManager wallet;
    BackpackManager backpack;
    HeroesManager heroes;
    AchievementManager achievements;
    RewardListManager rewards;
    GiftCodes giftCodes;
    LogicFreeChest freeChests;
    UIManager ui;
    LoadingWheel loadingWheel;
    CrashReporting crashReporting;
    AnalyticsService analytics;
    GDPRConsentManager consent;
    AdManager ads;

    // Everything listed below is already destroyed when this one's turn comes, which is why the
    // destructor of Scene stops it beforehand.
    GameSaveManager saves;
    ServerClient chat;
    LogicChatNew unreadChat;
    EmoticonManager emoticons;
    GlobalMessageManager globalMessages;
    PlayerUpdateLevel milestones;
    UpdateChecker updates;
    SignInManager signIn;
    AccountDeletion accountDeletion;
    SendLordData profile;
    RankingSender ranking;

    ViewSplash splash;
    GameIntro gameIntro;
    ShowPP privacyNotice;
    RateUsManager rateUs;
    Load remoteSettings;
    ViewWA mergeEvent;
    SendScore mergeScore;
    ViewEvent serverEvent;
    LoadEvent eventLoad;
    BossEvent bossEvent;
    LogicExtraMoney moneyPool;
    LogicExtraMeat meatPool;
    LogicRubbyMadness rubyPool;
    GUITimer bonusTime;
    LogicEgg hatchedEggs;
    Incubator incubator;
    TradeDesk tradeDesk;
    CheckIfSold soldCheck;
    LowerMenu menu;
    ResourceSpawner resources;
    ParticleManager weather;
    CurtainManager curtains;
    DungeonSendScore caveScoreSender;
    DungeonCaveScoreSave caveScores;
    DungeonManager caveFight;
    DungeonPanel caveMap;
    LogicAdventurerCenter adventurerCenter;

    GameTimeManager time;
    ShowCalendar calendarButton;
    ViewCheckList checkListButton;
    ShowSpinOfWheel showSpinOfWheel;
    FlyManager flies;
    DefeatedHolder defeated;
    NewUnlockManager announcements;
    TurningOnGameElements unlocked;
    // Being near the end, it is destroyed before the managers above it.
    Game game;
    OpenLordPanel lordButton;
};

Scene::Scene(std::unique_ptr<MainWindow> window)
    : services_(std::make_unique<Services>()), window_(std::move(window)),
      engine_(std::make_unique<QQmlApplicationEngine>())
{
    Kit::Install(*engine_);
    Kit::onSound.Add(this, &SoundManager::Play);
    engine_->addImportPath("qrc:/qt/qml");
    // Lets QML objects that are created asynchronously be built in the time between the window's
    // frames. The controller belongs to the window, so the engine must not go on using it once the
    // window is gone.
    engine_->setIncubationController(window_->incubationController());
    // These have to be set before load, which creates the root object with them. "parent" places
    // that root inside the existing window instead of a new one.
    engine_->setInitialProperties({
        {"scene", QVariant::fromValue(this)},
        {"parent", QVariant::fromValue(window_->contentItem())},
    });
    engine_->load(QUrl("qrc:/qt/qml/Corvana/App/Main.qml"));
    // A failed load does not throw; it just leaves no root object. Throwing here means that ~Scene
    // does not run, and the members already built are destroyed on their own.
    if (engine_->rootObjects().isEmpty())
        throw std::runtime_error("The main window could not be loaded.");
    // The picture stays until the root exists, so the window is not left empty while QML loads.
    window_->DropSplash();
}

Scene::~Scene()
{
    // A save that waits its turn would get it when the services end the one under way, and find half of them gone.
    services_->saves.Stop();
    // Panels read the services and views read both, so each goes before what it reads.
    services_->panels.DestroyAll();
    // Resetting the engine here destroys the views while the services still exist, whatever the
    // order of the members.
    engine_.reset();
}

// By now the constructor has finished, so what is started here can count on every service and on
// the loaded root.
void Scene::Start()
{
    services_->crashReporting.Start();
    services_->ads.Start();
    services_->game.Start();
}

void Scene::SetScale(qreal scale)
{
    Kit::SetScale(scale);
}

} // namespace corvana
