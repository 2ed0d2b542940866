#pragma once

#include "marketplace/MarketplaceFixture.h"
#include "play/Curiosity.h"
#include "play/UnreliableNetwork.h"
#include "support/Screen.h"

#include <random>

namespace corvana {

/// A player who does anything that can be done, in a world that keeps failing, with the invariants checked after
/// every action.
///
/// CORVANA_PLAY_SEED and CORVANA_PLAY_ACTIONS choose another or a longer run; CORVANA_TEST_LOG prints each action.
class RandomPlayer : public MarketplaceFixture {
protected:
    /// `begin` starts the game on the save to be played. It runs again now and then, when the game is closed.
    void Play(std::function<void()> begin);

private:
    void Act();
    void Check();
    void Report() const;

    // The hands.
    void UseControl();
    void ClickOn(const Control& control);
    void DragFrom(const Control& control);
    void TypeInto(const Control& control);
    void TurnWheelOver(const Control& control);
    void ClickAnywhere();
    void PressAnyKey();

    // The world.
    void Wait();
    void Minimise();
    void ChangeClock();
    void ChangeNetwork();
    void ChangeAds();
    void CloseGame();
    void Crash();
    void Reopen();
    void Begin();
    void SetUpDevice();

    /// Fails the test unless clicks and patience lead back to the main screen.
    void FindWayOut();

    void Step(double seconds) { Skip(seconds, seconds); }
    void Note(const QString& action);
    QQuickWindow& Window() { return GetScreen().Window(); }
    int Below(size_t limit) { return static_cast<int>(dice_() % limit); }
    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return choices.begin()[Below(choices.size())];
    }

    std::function<void()> begin_;
    std::mt19937 dice_;
    UnreliableNetwork network_;
    int actions_ = 0;
    Curiosity curiosity_;
    std::set<QString> panelsSeen_;
    QStringList trail_;
};

} // namespace corvana
