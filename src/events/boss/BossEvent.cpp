/*
 * Puts the shared boss on screen in place of the normal monster and takes it away again. Start
 * creates the BossEventLogic, which opens the connection, and Leave destroys it. In between,
 * server updates and a half-second timer both emit changed, so that the properties are read again.
 * The screen closes through HandleBack, or through Update once the event's end time has passed.
 */
#include "events/boss/BossEvent.h"

#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "core/text/StringExtensions.h"
#include "core/text/Timer.h"
#include "shell/effects/FloatingTextSpawner.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

void BossEvent::Start()
{
    // A second Start would replace the running logic and lose its queued damage.
    if (IsActive())
        return;
    Game::Instance->SetEventMonster();
    Game::Instance->ShowMonster(false);
    Game::Instance->ShowEvent(true);

    logic_ = std::make_unique<BossEventLogic>();
    logic_->onBossUpdate.Set(this, [this] { emit changed(); });
    refresh_ = Clock::Every(this, 0.5, [this] { Update(); });
    emit changed();
}

void BossEvent::Click()
{
    if (!IsActive())
        return;
    // Reported even when the boss is down: the answer is how the next boss becomes known.
    logic_->Click();
    if (IsDefeated())
        return;
    SoundManager::Play(SoundManager::Punch);
    Game::Instance->textSpawner->SpawnFloatingText(QString::number(BossEventLogic::_damagePerClick),
                                                   FloatingTextSpawner::Yellow);
    emit hit();
}

void BossEvent::HandleBack()
{
    SoundManager::Play(SoundManager::Click);
    Leave();
}

void BossEvent::Update()
{
    if (Clock::UtcNow() > GameData.eventEnd)
        Leave();
    else
        emit changed();
}

void BossEvent::Leave()
{
    refresh_.Cancel();
    logic_.reset();
    Game::Instance->ShowEvent(false);
    Game::Instance->ShowMonster(true);
    emit changed();
}

QString BossEvent::Title()
{
    return GameData.eventTitle;
}

QString BossEvent::Health() const
{
    return StringExtensions::NumberFormat(GetBoss().health);
}

double BossEvent::HealthShare() const
{
    const BossEventLogic::Boss boss = GetBoss();
    // The cast keeps the fraction: 750 of 1000 gives 0.75, where whole division would give 0.
    // Before the first server update mostHealth is 0, and the share is 0 too.
    return boss.mostHealth > 0 ? static_cast<double>(boss.health) / boss.mostHealth : 0;
}

QString BossEvent::TimeLeft() const
{
    // The end is a fixed moment, so the countdown runs on between server updates.
    return Timer::FormatTimeLong((GetBoss().end - Clock::UtcNow()).WholeSeconds());
}

} // namespace corvana
