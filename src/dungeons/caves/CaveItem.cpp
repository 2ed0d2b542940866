/*
 * Gives a cave button its picture and lock state, and opens the cave's panel on a click. The
 * cave's required level serves as its identity throughout.
 */
#include "dungeons/caves/CaveItem.h"

#include "core/state/GameData.h"
#include "dungeons/caves/CavePanels.h"
#include "dungeons/caves/DungeonPanel.h"
#include "dungeons/caves/OpenDungeonPanel.h"
#include "dungeons/fight/DungeonManager.h"

namespace corvana {

QString CaveItem::ImageOf(int caveLevel)
{
    static constexpr std::array caveImageList{"caves/0", "caves/1", "caves/2", "caves/3"};
    static constexpr int CavesPerImage = 10;
    const int index = caveLevel / DungeonPanel::LevelStep - 1;
    // Level 250 is index 9 and uses image 0; level 275 is index 10 and uses image 1. The clamp
    // keeps deeper caves on the last image.
    return caveImageList[std::clamp<int>(index / CavesPerImage, 0, caveImageList.size() - 1)];
}

bool CaveItem::IsLocked() const
{
    return GameData.Level < Level();
}

void CaveItem::OnCaveClicked()
{
    // The cave map later scrolls to this cave.
    GameData.LastDungeonCave = Level();
    DungeonManager::instance->SetCurrentCaveLevel(Level());
    SoundManager::Play(SoundManager::Click);
    ToggleCavePanel(openD, CavePanelSound::None, Level());
}

} // namespace corvana
