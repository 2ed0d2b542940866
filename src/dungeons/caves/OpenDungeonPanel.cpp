/*
 * Sums the chosen pets' stats into the shared DungeonManager, shows them as text, and hands the
 * cave to that manager when a run starts. RefreshStats does the summing when the panel opens, when
 * a pet is picked and when a new week begins. Its changed signal then makes the bound texts read
 * the manager again, so they show the last stored sums.
 */
#include "dungeons/caves/OpenDungeonPanel.h"

#include "base/NumberFormat.h"
#include "core/game/Game.h"
#include "core/numbers/NumberEncoder.h"
#include "core/text/Language.h"
#include "core/text/StringExtensions.h"
#include "core/time/GameTimeManager.h"
#include "dungeons/caves/CaveItem.h"
#include "dungeons/caves/CavePanels.h"
#include "dungeons/caves/CavePets.h"
#include "dungeons/fight/DungeonManager.h"
#include "dungeons/scores/DungeonCaveScoreSave.h"
#include "dungeons/scores/OpenDungeonRanking.h"
#include "inventory/backpack/SelectBackpackItem.h"

namespace corvana {

namespace {

QString PetStatText(const Decimal& sum)
{
    // A sum of 0 gives an empty string, so a stat that no pet raises has no number to show.
    return sum > 0 ? NumberEncoder::FormatNumber(sum) : QString();
}

} // namespace

OpenDungeonPanel::OpenDungeonPanel(int level) : caveLevel(level)
{
    HelpKey = "Help.StartCave";
    // The new week frees the pets.
    GameTimeManager::Instance->onRestardWeek.Add(this, [this] { RefreshStats(); });
}

void OpenDungeonPanel::Init()
{
    Game::Instance->ActiveDungeon(true);
    RefreshStats();
}

void OpenDungeonPanel::RefreshStats()
{
    // The fight rolls its hits from Damage, DPS and Critical, so these must be up to date before
    // StartRun.
    DungeonManager& fight = *DungeonManager::instance;
    fight.Damage = CavePets::Sum(&Backpack::Damage);
    fight.DPS = CavePets::Sum(&Backpack::DPS);
    fight.Critical = CavePets::Sum(&Backpack::Critical);
    fight.Defence = CavePets::Sum(&Backpack::Defence);
    emit changed();
}

void OpenDungeonPanel::SelectPet(int slot)
{
    SoundManager::Play(SoundManager::Click);
    auto* picker = PanelManager::Instance->Open<SelectBackpackItem>();
    picker->Init(ItemType::Pet);
    // The slot is captured by value because the choice can arrive after this method has returned.
    // A null pet changes no slot.
    picker->onSelected.Set(this, [this, slot](const BackpackPtr& pet) {
        if (pet)
            CavePets::Place(slot, *pet);
        RefreshStats();
    });
}

void OpenDungeonPanel::StartRun(bool newGame)
{
    // Init loads the cave's level and score first, so the monster group appears with the new run
    // already in place.
    DungeonManager::instance->Init(caveLevel, newGame);
    DungeonManager::instance->ShowMonsterGroup(true);
    Close();
}

void OpenDungeonPanel::OpenLeaderboard()
{
    ToggleCavePanel(odR, CavePanelSound::PanelOpen, caveLevel);
}

QString OpenDungeonPanel::CaveImage() const
{
    return CaveItem::ImageOf(caveLevel);
}

QVariantList OpenDungeonPanel::Pets()
{
    return CavePets::Looks();
}

QString OpenDungeonPanel::CaveLevelText() const
{
    return StringExtensions::ReplaceValue(Language::Load("Dungeon.Cave.Level2"), caveLevel);
}

QString OpenDungeonPanel::ButtonStartText() const
{
    const DungeonScore* stored = DungeonCaveScoreSave::Find(caveLevel);
    // A stored result with a best level of 0 still offers a start; from 1 on it offers to resume.
    return Language::Load(stored && stored->BestLevel >= 1 ? "UI.Resume" : "UI.Start");
}

QString OpenDungeonPanel::DamageAttr()
{
    return PetStatText(DungeonManager::instance->Damage);
}

QString OpenDungeonPanel::DpsAttr()
{
    return PetStatText(DungeonManager::instance->DPS);
}

QString OpenDungeonPanel::CriticalAttr()
{
    const float chance = DungeonManager::instance->Critical;
    // The chance is kept as a fraction, so 0.25 becomes 25%.
    return chance > 0 ? NumberFormat::Plain(chance * 100) + "%" : QString();
}

QString OpenDungeonPanel::ShieldAttr()
{
    return PetStatText(DungeonManager::instance->Defence);
}

} // namespace corvana
