#pragma once

#include "base/Callback.h"
#include "base/Service.h"
#include "base/Task.h"
#include "kit/widgets/CounterBox.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace corvana {

class AutoClick;
class CheckListGenerateDailyTask;
class CheckListGenerateWeeklyTask;
class Decimal;
class FloatingTextSpawner;
class Hud;
class MonsterLogic;
class ShowWAPanelFirst;

/// The root of the main screen. It starts the game, keeps the player's power and the top bar up to date, and sends
/// taps to the fight that is on screen.
class Game : public QObject, public Service<Game> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_MOC_INCLUDE("core/fight/MonsterLogic.h")
    Q_MOC_INCLUDE("core/game/Hud.h")
    Q_PROPERTY(bool started READ IsGameStarted NOTIFY startedChanged)
    Q_PROPERTY(corvana::Hud* hud MEMBER hud CONSTANT)
    Q_PROPERTY(corvana::MonsterLogic* fight MEMBER monsterLogic CONSTANT)
    Q_PROPERTY(corvana::FloatingTextSpawner* textSpawner MEMBER textSpawner CONSTANT)
    Q_PROPERTY(corvana::CounterBox* shopBadge MEMBER shopCounterBox CONSTANT)
    Q_PROPERTY(corvana::CounterBox* managersBadge MEMBER managersCounterBox CONSTANT)
    Q_PROPERTY(corvana::CounterBox* backpackBadge MEMBER backpackCounterBox CONSTANT)

public:
    Game();
    ~Game() override;

    bool gameStarted = false;
    /// Raised on every change of GameData.Level.
    Callback<> OnNewLevel;

    std::unique_ptr<CheckListGenerateDailyTask> checkListGenerateRewand;
    std::unique_ptr<CheckListGenerateWeeklyTask> checkListGenerateRewandWeekly;
    // These are children of the game, and live as long as it does.
    Hud* hud;
    FloatingTextSpawner* textSpawner;
    MonsterLogic* monsterLogic;
    AutoClick* autoClick;
    CounterBox* shopCounterBox;
    CounterBox* managersCounterBox;
    CounterBox* backpackCounterBox;

    /// Loads the stored account or makes a new one. The scene calls it once, when every service exists.
    Task<> Start();
    void NewGame();
    void InitStart();
    /// Brings the running game in line with the save of another account, which has just been applied.
    void InitAfterAccountSwitch();
    bool IsGameStarted() const { return gameStarted; }

    /// One tap.
    Q_INVOKABLE void Click();
    /// One automatic hit.
    void ClickUpdate();
    /// A hit of that percentage of the remaining hit points.
    void AddDamage(const Decimal& percent);
    Q_INVOKABLE void GoNextLevelMonster();
    MonsterLogic* GetCurrentMonster() const { return monsterLogic; }

    void ShowMonster(bool show);
    void ActiveDungeon(bool show);
    void SetEventMonster();
    void ShowEvent(bool show);

    /// Rebuilds the combat stats from the heroes and the upgrades.
    void UpdatePower();
    void CalculateLordPower();
    /// Refreshes the whole top bar.
    void UpdateUI();
    void SetLevelUI();
    void GUIMonsterUpdate();
    void SetShopCounterBox();
    void SetBackpackCounterBox(int count) { backpackCounterBox->SetValue(count); }

    void DailyUpdate();
    void WeeklyUpdate();

    /// Pays for the time away, at the end of the splash and at every return from the background.
    void InitOfflineIncome();
    void SplashEnd();
    /// Shows the promotion of the running event, once.
    void ShowWAFirst();

signals:
    void startedChanged();

private:
    Task<> WaitForInternet();
    Task<> LoadOrCreateGame();
    void OnGameLoaded();
    void HookFight();
    void InitFromState();
    void InitFeatures();
    void Update(float deltaTime);
    void OnApplicationPause(bool paused);
    /// Puts the number of pools that hold more than these amounts on the upgrades badge.
    void CountIncomePools(int money, int rubies, int meat);

    QPointer<ShowWAPanelFirst> showWAPF;
    float timer = 0;
    float timer15S = 0;
};

} // namespace corvana
