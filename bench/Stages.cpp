#include "Stages.h"

#include "LiveGame.h"
#include "Meters.h"
#include "core/monsters/MonstarsManager.h"
#include "core/state/GameData.h"
#include "core/wallet/CurrencyManager.h"
#include "inventory/heroes/HeroesManager.h"
#include "inventory/items/BackpackManager.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/devices/Consent.h"
#include "shell/welcome/ViewPrivacyPolicy.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QTimer>

namespace corvana::bench {
namespace {

constexpr size_t SmallBackpack = 50;
constexpr size_t HugeBackpack = 5000;

/// Each way starts on the main screen, and each of its clicks opens a panel or leads to one.
const std::vector<QStringList> Tour = {
    {"menuHeroes", "hero1/open", "ViewHero/weapon"},
    {"menuBackpack", "tab1", "cell[0]"},
    {"menuUpgrades"},
    {"menuChat"},
    {"menuAdventure", "shop", "chests/offer[1]"},
    {"menuAdventure", "shop", "gear/offer[0]"},
    {"menuAdventure", "incubator"},
    {"menuAdventure", "friends"},
    {"menuAdventure", "expedition"},
    {"menuAdventure", "dungeons", "cave25", "leaderboard"},
    {"menuAdventure", "marketplace", "OpenOnlineShop/tab1"},
    {"lord", "achievements"},
    {"lord", "rankings"},
    {"lord", "letters"},
    {"lord", "editIcon"},
    {"lord", "LordPanel/flag"},
    {"lord", "settings", "language"},
    {"calendarButton", "help"},
    {"checkListButton"},
    {"wheelButton"},
    {"bonusTime"},
    {"mergeEvent", "milestones"},
};

bool OpensPanel(const QString& path)
{
    return !path.endsWith("tab1") && path != "dungeons";
}

void FillBackpack(size_t entries)
{
    BackpackManager& backpack = *BackpackManager::Instance;
    std::vector<BackpackPtr> gear = backpack.items;
    std::erase_if(gear, [](const BackpackPtr& row) { return row->ItemType > ItemType::Shield; });
    auto& owned = backpack.itemsInBackpack;
    while (owned.size() < entries)
        owned.push_back(Backpack::New(gear[owned.size() * 7 % gear.size()], 1 + owned.size() % 3, 0));
}

/// Waits for the splash to end, and closes what greets a returning player.
void ReachMainScreen()
{
    while (!ViewSplash::Instance->HasEnded())
        LiveGame::Run(0.1);
    while (PanelManager::Instance->IsAnyShown()) {
        PanelManager::Instance->CloseOpenedAll();
        LiveGame::Run(0.1);
    }
}

double CpuPercentOver(double seconds)
{
    const double wall = WallMs();
    const double cpu = CpuMs();
    LiveGame::Run(seconds);
    return 100 * (CpuMs() - cpu) / (WallMs() - wall);
}

/// A frame's time is all the work since the frame before: input, rules, animations and drawing.
std::vector<double> FrameTimesWhileTapping(const LiveGame& game, double seconds)
{
    const QPoint monster = Screen::Middle(*Screen(game.Window()).Find("monster"));
    QTimer taps;
    taps.setTimerType(Qt::PreciseTimer);
    taps.callOnTimeout([&] { game.Click(monster + QPoint(Random::Int(-60, 60), Random::Int(-60, 60))); });
    taps.start(50);

    std::vector<double> frames;
    double before = CpuMs();
    QObject::connect(&game.Window(), &QQuickWindow::frameSwapped, &taps, [&] {
        const double now = CpuMs();
        frames.push_back(now - std::exchange(before, now));
    });
    LiveGame::Run(seconds);
    return frames;
}

/// The gear is on the second page, so opening it takes two clicks.
double TimeBackpack(LiveGame& game, size_t entries)
{
    FillBackpack(entries);
    std::vector<double> openings;
    for (int round = 0; round < 5; ++round) {
        const double panel = game.TimeClick("menuBackpack");
        game.Settle();
        openings.push_back(panel + game.TimeClick("tab1"));
        game.ClosePanels();
    }
    return Median(openings);
}

double TimeSave(LiveGame& game)
{
    std::vector<double> saves;
    for (int round = 0; round < 3; ++round) {
        const double before = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        for (const Task<> save = GameSaveManager::Instance->SaveNowAsync(); !save.IsFinished();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        saves.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - before);
        game.Settle();
    }
    return Median(saves);
}

void KillMonsters(LiveGame& game, int count)
{
    for (const auto goal = GameData.GlobalMonsterKills + count; GameData.GlobalMonsterKills < goal;) {
        Game::Instance->AddDamage(100);
        game.Step(1.1);
    }
}

/// Kills twenty monsters for each panel on the way, then opens those panels and gives their number.
int KillAndWalk(LiveGame& game, const QStringList& clicks, int walks)
{
    const int openings = walks * static_cast<int>(std::ranges::count_if(clicks, OpensPanel));
    KillMonsters(game, 20 * openings);
    game.ClosePanels();
    for (int walk = 0; walk < walks; ++walk) {
        for (const QString& path : clicks) {
            game.TimeClick(path);
            game.Settle();
        }
        game.ClosePanels();
    }
    return openings;
}

/// Whole tours, so that the caches hold the same things at every end. Each way is walked several times in a row,
/// which spares decoding its pictures again.
void PlayOn(LiveGame& game, int leastOpenings, int walks)
{
    for (int openings = 0; openings < leastOpenings;) {
        for (const QStringList& clicks : Tour)
            openings += KillAndWalk(game, clicks, walks);
    }
}

} // namespace

void PreparePlayer()
{
    LiveGame game(LiveGame::Time::Skipped);
    Consent::SetOutcome(Consent::Outcome::Accepted);
    Settings::SetInt(ViewPrivacyPolicy::AcceptedSetting, 1);
    game.Settle();

    GameData.Level = GameData.lastTicketLevel = 60;
    GameData.globalSubLevel = MonstarsManager::GetFullMonster(GameData.Level).ID;
    GameData.AutoNextLevel = true;
    const auto features = QMetaEnum::fromType<NewUnlock::UnlockElementEnum>();
    for (int feature = 0; feature < features.keyCount(); ++feature)
        GameData.newUnlocked[features.key(feature)] = true;
    if (GameData.wAData)
        GameData.wAData->Promo = false;
    CurrencyManager::Instance->SetCoins(5'000'000);
    for (int id = 1; id <= 6; ++id)
        HeroesManager::Instance->Find(id)->Count = 10;
    FillBackpack(SmallBackpack);

    GameSaveManager::Instance->SaveNowAsync();
    game.Settle();
}

void MeasureStart()
{
    const LiveGame game(LiveGame::Time::Real);
    QObject::connect(&game.Window(), &QQuickWindow::frameSwapped, [] {
        Report("whole_scene_at", WallMs());
        std::_Exit(0);
    });
    QCoreApplication::exec();
}

void MeasureMainScreen()
{
    const LiveGame game(LiveGame::Time::Real);
    ReachMainScreen();
    Report("idle_cpu_percent", CpuPercentOver(6));

    const std::vector<double> frames = FrameTimesWhileTapping(game, 5);
    Report("tap_frames", static_cast<double>(frames.size()));
    Report("tap_frame_median_ms", Median(frames));
    Report("tap_frame_p99_ms", Percentile(frames, 0.99));
    Report("peak_mb", MemoryMb("VmHWM:"));

    // The game saves as it is minimised, and the loot that is in the air lands.
    game.Window().showMinimized();
    LiveGame::Run(3);
    Report("background_cpu_percent", CpuPercentOver(3));
}

void MeasurePanels()
{
    LiveGame game(LiveGame::Time::Skipped);
    game.PassSplash();
    double slowest = 0;
    double slowestComplete = 0;
    for (int way = 0; way < static_cast<int>(Tour.size()); ++way) {
        for (const QString& path : Tour[way]) {
            const double opening = game.TimeClick(path);
            const double complete = game.TimeUntilPainted();
            // Several ways pass the same buttons.
            const QString name = QString::number(way + 1) + ":" + path;
            Report("open_ms:" + name, opening);
            Report("complete_ms:" + name, complete);
            if (OpensPanel(path)) {
                slowest = std::max(slowest, opening);
                slowestComplete = std::max(slowestComplete, complete);
            }
            game.Settle();
            // The screen goes on drawing while the player looks.
            game.Draw();
        }
        game.ClosePanels();
    }
    Report("panel_open_max_ms", slowest);
    Report("panel_complete_max_ms", slowestComplete);

    const double small = TimeBackpack(game, SmallBackpack);
    Report("backpack_ratio", TimeBackpack(game, HugeBackpack) / small);
    Report("save_cpu_ms", TimeSave(game));
}

void MeasureLeak()
{
    LiveGame game(LiveGame::Time::Skipped);
    game.PassSplash();
    PlayOn(game, 100, 1);
    const double warm = MemoryMb("RssAnon:");
    PlayOn(game, 500, 6);
    Report("leak_mb", MemoryMb("RssAnon:") - warm);
}

} // namespace corvana::bench
