/*
 * Shows the fight with two slots that swap roles: one holds the monster in view, the other waits
 * on the right with the next picture already loaded. A slide moves both at once; when it ends, the
 * old front slot is refilled off screen and the two pointers are swapped. The pictures follow the
 * player's position in GameData, while names, hit points and background come from CurrentMonster,
 * so SetCurrentMonster has to run before SetBackground.
 */
#include "core/fight/MonsterLevel.h"

#include "core/state/GameData.h"
#include "shell/effects/ParticleManager.h"

namespace corvana {

namespace {

constexpr double SlideSeconds = 0.5;
// On a reset the arrival lasts 0.01 s longer than the departure, so the departure's callback comes
// before the swap.
constexpr double ResetArrivalSeconds = 0.51;
constexpr int WeatherKinds = 4;

} // namespace

void MonsterSlot::Place(double x)
{
    x_ = x;
    emit moved();
}

Tween MonsterSlot::Slide(double x, double seconds, std::function<void()> onArrival)
{
    const auto place = [this](double value) { Place(value); };
    return Tween::Start(this, x_, x, seconds, QEasingCurve::OutQuad, place, std::move(onArrival));
}

MonsterLevel::MonsterLevel()
{
    monsterA_.Place(MonsterSlot::FrontX);
    monster = monsterA_.Squash();
    background = MonstarsManager::GetBackgroundSprite(0);
}

void MonsterLevel::Init()
{
    // The end of a slide refills and swaps slots, so it has to happen before both slots are filled
    // below.
    CompleteSlide();
    MonsterEvent = false;
    SetCurrentMonster(GameData.globalSubLevel);
    ShowPosition(GameData.globalSubLevel, MonsterMB::First);
    ShowPosition(GameData.globalSubLevel + 1, MonsterMB::Second);
    SetBackground();
}

void MonsterLevel::SetCurrentMonster(int position)
{
    CurrentMonster = MonstarsManager::GetMonster(position);
}

Decimal MonsterLevel::GetCurrentMonsterHP() const
{
    return CurrentMonster ? CurrentMonster->MonsterHP - GameData.ReduceMonsterHP : Decimal();
}

QString MonsterLevel::GetCurrentMonsterName() const
{
    return CurrentMonster ? CurrentMonster->Name : QString();
}

QString MonsterLevel::GetMonsterName(int position) const
{
    return MonstarsManager::GetMonster(position).Name;
}

void MonsterLevel::SetMonsterSprite(int position, MonsterMB slot)
{
    Slot(slot).MonsterPicture = MonstarsManager::GetMonsterSprite(position);
    Slot(slot).Defeated = false;
    emit Slot(slot).changed();
}

void MonsterLevel::SetTerrainSprite(int position, MonsterMB slot)
{
    Slot(slot).TerrainPicture = MonstarsManager::GetTerrainSprite(position);
    emit Slot(slot).changed();
}

void MonsterLevel::ShowPosition(int position, MonsterMB slot)
{
    // Past the end of the table the last boss comes again and again.
    const int row = MonstarsManager::GetMonster(position).ID;
    // The ID of the row found, not the position asked for, picks both pictures, so they stay in
    // step.
    SetMonsterSprite(row, slot);
    SetTerrainSprite(row, slot);
}

void MonsterLevel::SetBackground()
{
    background = MonstarsManager::GetBackgroundSprite(CurrentMonster->Background);
    // The remainder maps a background to one of four kinds: background 6 gives 6 % 4 = 2.
    ParticleManager::Active(static_cast<ParticleManager::ParticleEnum>(CurrentMonster->Background % WeatherKinds));
    emit changed();
}

void MonsterLevel::EventSetActive()
{
    MonsterEvent = true;
    emit changed();
}

void MonsterLevel::ShowDefeated()
{
    // During a slide MonsterFirst is still the slot that leaves; current_ already points to the
    // arriving one.
    current_->Defeated = true;
    emit current_->changed();
}

void MonsterLevel::MoveToNext()
{
    if (MonsterMove)
        return;
    MonsterMove = true;
    StartSlide(SlideSeconds);
    SetBackground();
}

void MonsterLevel::ResetMonster()
{
    CompleteSlide();
    MonsterSecond->Place(MonsterSlot::WaitingX);
    // The waiting slot held the next monster; it now gets the one at the player's position.
    ShowPosition(GameData.globalSubLevel, MonsterMB::Second);
    StartSlide(ResetArrivalSeconds);
}

void MonsterLevel::CompleteSlide()
{
    // The departure must finish first: its callback expects MonsterFirst to be the slot that left,
    // and the arrival's callback swaps the two.
    leaving_.Complete();
    arriving_.Complete();
}

void MonsterLevel::StartSlide(double arrivalSeconds)
{
    current_ = MonsterSecond;
    leaving_ = MonsterFirst->Slide(MonsterSlot::LeftX, SlideSeconds, [this] {
        MonsterFirst->Place(MonsterSlot::WaitingX);
        ShowPosition(GameData.globalSubLevel + 1, MonsterMB::First);
        MonsterMove = false;
    });
    arriving_ = MonsterSecond->Slide(MonsterSlot::FrontX, arrivalSeconds, [this] {
        monster = MonsterSecond->Squash();
        std::swap(MonsterFirst, MonsterSecond);
    });
}

} // namespace corvana
