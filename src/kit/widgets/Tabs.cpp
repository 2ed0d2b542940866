/*
 * Tracks the chosen page and the news badges, and calls OnPage when another page is activated.
 * Click is ActivateTab with a sound, for the player.
 */
#include "kit/widgets/Tabs.h"

#include "kit/Kit.h"
#include "platform/Clock.h"

namespace corvana {

Tabs::Tabs(int tabCount, QObject* parent) : QObject(parent), news(std::max(1, tabCount), false)
{
    // Waiting for the next frame gives the owner time to set OnPage, which it cannot do before the
    // constructor ends.
    Clock::After(this, 0, [this] {
        if (!pageChosen_)
            ActivateTab(0);
    });
}

void Tabs::ActivateTab(int tabIndex)
{
    if (tabIndex == currentPageIndex)
        return;
    pageChosen_ = true;
    OnPage(tabIndex);
    currentPageIndex = tabIndex;
    emit changed();
}

void Tabs::SetNews(int tab, bool value)
{
    // The constructor makes at least one entry, so the clamp always has a valid range.
    news[std::clamp<qsizetype>(tab, 0, news.size() - 1)] = value;
    emit changed();
}

void Tabs::Click(int tabIndex)
{
    // ActivateTab does not tell whether it did anything, so the check is repeated here to keep the
    // sound from playing for nothing.
    if (tabIndex == currentPageIndex)
        return;
    ActivateTab(tabIndex);
    Kit::PlaySound("Switch");
}

} // namespace corvana
