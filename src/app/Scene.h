/*
 * Ties the game's services and its window into one QObject that QML can read but not create. Each
 * Q_PROPERTY exposes a service by its type through Find<T>, which returns the static T::Instance.
 * Construction and start-up are two steps: main() builds the Scene around a window that already
 * exists, calls Start() and then enters the event loop. The Scene owns services, window and
 * engine, and the order of these members decides the order of their destruction.
 */
#pragma once

#include "app/MainWindow.h"
#include "core/fight/DefeatedHolder.h"
#include "core/game/Game.h"
#include "core/unlocks/NewUnlockManager.h"
#include "core/unlocks/TurningOnGameElements.h"
#include "dungeons/caves/DungeonPanel.h"
#include "dungeons/fight/DungeonManager.h"
#include "economy/bonustime/GUITimer.h"
#include "events/boss/BossEvent.h"
#include "events/calendar/ShowCalendar.h"
#include "events/checklist/ViewCheckList.h"
#include "events/fly/FlyManager.h"
#include "events/package/ViewEvent.h"
#include "events/weaponry/ViewWA.h"
#include "events/wheel/ShowSpinOfWheel.h"
#include "inventory/nests/Incubator.h"
#include "kit/widgets/LoadingWheel.h"
#include "shell/effects/CurtainManager.h"
#include "shell/effects/ParticleManager.h"
#include "shell/effects/ResourceSpawner.h"
#include "shell/menu/LowerMenu.h"
#include "shell/panels/CameraManager.h"
#include "shell/panels/PanelManager.h"
#include "shell/welcome/GameIntro.h"
#include "shell/welcome/ViewSplash.h"
#include "social/announcements/GlobalMessageManager.h"
#include "social/chat/LogicChatNew.h"
#include "social/profile/OpenLordPanel.h"

#include <QObject>

#include <memory>

// The forward declaration is enough for the unique_ptr member; the full type is needed where the
// constructor and destructor are defined.
class QQmlApplicationEngine;

namespace corvana {

/// One run of the game: every service in the order of its creation, and the window that shows them.
class Scene : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by main()")
    Q_PROPERTY(corvana::CameraManager* camera READ(Find<CameraManager>) CONSTANT)
    Q_PROPERTY(corvana::PanelManager* panels READ(Find<PanelManager>) CONSTANT)
    Q_PROPERTY(corvana::GameIntro* gameIntro READ(Find<GameIntro>) CONSTANT)
    Q_PROPERTY(corvana::GlobalMessageManager* globalMessages READ(Find<GlobalMessageManager>) CONSTANT)
    Q_PROPERTY(corvana::LogicChatNew* unreadChat READ(Find<LogicChatNew>) CONSTANT)
    Q_PROPERTY(corvana::ViewSplash* splash READ(Find<ViewSplash>) CONSTANT)
    Q_PROPERTY(corvana::Game* game READ(Find<Game>) CONSTANT)
    Q_PROPERTY(corvana::TurningOnGameElements* unlocked READ(Find<TurningOnGameElements>) CONSTANT)
    Q_PROPERTY(corvana::NewUnlockManager* announcements READ(Find<NewUnlockManager>) CONSTANT)
    Q_PROPERTY(corvana::DefeatedHolder* defeated READ(Find<DefeatedHolder>) CONSTANT)
    Q_PROPERTY(corvana::GUITimer* bonusTime READ(Find<GUITimer>) CONSTANT)
    Q_PROPERTY(corvana::Incubator* incubator READ(Find<Incubator>) CONSTANT)
    Q_PROPERTY(corvana::OpenLordPanel* lordButton READ(Find<OpenLordPanel>) CONSTANT)
    Q_PROPERTY(corvana::ShowCalendar* calendarButton READ(Find<ShowCalendar>) CONSTANT)
    Q_PROPERTY(corvana::ViewCheckList* checkListButton READ(Find<ViewCheckList>) CONSTANT)
    Q_PROPERTY(corvana::ShowSpinOfWheel* showSpinOfWheel READ(Find<ShowSpinOfWheel>) CONSTANT)
    Q_PROPERTY(corvana::FlyManager* flies READ(Find<FlyManager>) CONSTANT)
    Q_PROPERTY(corvana::LowerMenu* menu READ(Find<LowerMenu>) CONSTANT)
    Q_PROPERTY(corvana::ResourceSpawner* resources READ(Find<ResourceSpawner>) CONSTANT)
    Q_PROPERTY(corvana::ViewWA* mergeEvent READ(Find<ViewWA>) CONSTANT)
    Q_PROPERTY(corvana::ViewEvent* serverEvent READ(Find<ViewEvent>) CONSTANT)
    Q_PROPERTY(corvana::BossEvent* bossEvent READ(Find<BossEvent>) CONSTANT)
    Q_PROPERTY(corvana::ParticleManager* weather READ(Find<ParticleManager>) CONSTANT)
    Q_PROPERTY(corvana::CurtainManager* curtains READ(Find<CurtainManager>) CONSTANT)
    Q_PROPERTY(corvana::DungeonPanel* caveMap READ(Find<DungeonPanel>) CONSTANT)
    Q_PROPERTY(corvana::DungeonManager* caveFight READ(Find<DungeonManager>) CONSTANT)
    Q_PROPERTY(corvana::LoadingWheel* loadingWheel READ(Find<LoadingWheel>) CONSTANT)

public:
    // Takes ownership of the window. main() passes one that is already fitted to the screen and
    // showing the splash; without an argument a new MainWindow is made.
    explicit Scene(std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>());
    // Must be defined where Services and QQmlApplicationEngine are complete types, because
    // unique_ptr cannot delete an incomplete one.
    ~Scene() override;

    /// Runs the start-up, now that every service and the window exist.
    void Start();

    // Lends the window; the Scene keeps ownership, so the pointer must not be deleted or kept
    // beyond the Scene's life.
    QQuickWindow* Window() const { return window_.get(); }
    Q_INVOKABLE static void SetScale(qreal scale);

private:
    // The properties are CONSTANT and so have no change signal: a T::Instance must be set before
    // QML first reads it and stay the same afterwards, or bindings keep the old pointer.
    template <class T>
    static T* Find()
    {
        return T::Instance;
    }

    struct Services;
    // Members are destroyed in reverse order of declaration, so the services outlast the window
    // and the engine, whose QML holds pointers to them.
    std::unique_ptr<Services> services_;
    std::unique_ptr<MainWindow> window_;
    // Declared last so that it goes first, while the objects its QML reads still exist.
    std::unique_ptr<QQmlApplicationEngine> engine_;
};

} // namespace corvana
