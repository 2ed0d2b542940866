/*
 * Plays each listed sound name through SoundManager and listens on Audio::OnPlayed for the clips
 * that come out. The name list is both the input and the expected result, so a missing clip, a
 * double or a changed order fails.
 */
#include "shell/sound/SoundManager.h"

#include "core/state/GameData.h"
#include "platform/Audio.h"
#include "support/RulesTest.h"

namespace corvana {
namespace {

using SoundEffects = RulesTest;

TEST_F(SoundEffects, EveryNameHasAClipWhichPlaysAtThePlayersVolume)
{
    using S = SoundManager;
    QStringList names{S::Click,       S::UIError, S::CollectPoints, S::MissionSuccess,  S::Update,
                      S::Disemble,    S::Bloop,   S::SpinWheel,     S::Purchased,       S::PanelOpen,
                      S::PanelClose,  S::Open,    S::Close,         S::Punch,           S::EggCrunch,
                      S::Switch,      S::Collect, S::Buy,           S::TapNotification, S::CashRegisterPurchase,
                      S::BonusPoints, S::Yes};
    for (int fly = 1; fly <= 8; ++fly)
        names.append("Fly" + QString::number(fly));
    const QObject listener;
    QStringList played;
    Audio::OnPlayed().Add(&listener, [&](const QString& name, float volume) {
        played.append(name);
        EXPECT_EQ(volume, 0.5f);
    });

    // The round at volume zero must add nothing, so the played list equals the names once and not
    // twice.
    for (const float volume : {0.5f, 0.0f}) {
        GameData.GSEffects = volume;
        for (const QString& name : names)
            SoundManager::Play(name);
        // Names are matched by case, so the lower-case form plays nothing in either round.
        SoundManager::Play("click");
    }
    EXPECT_EQ(played, names);
}

} // namespace
} // namespace corvana
