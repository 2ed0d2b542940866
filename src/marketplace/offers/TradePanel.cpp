/*
 * Keeps a dialog open for at most 10 seconds while a request runs. The running timer is itself the
 * held state, so its expiry or Release lets Close work again.
 */
#include "marketplace/offers/TradePanel.h"

namespace corvana {

namespace {

constexpr double LongestHoldSeconds = 10;

} // namespace

void TradePanel::Close()
{
    // A refused Close is dropped, not postponed; the caller has to ask again after Release.
    if (!IsHeld())
        PanelOpen::Close();
}

void TradePanel::Hold()
{
    patience_ = Clock::After(this, LongestHoldSeconds, [this] { Release(); });
    emit changed();
}

void TradePanel::Release()
{
    patience_.Cancel();
    emit changed();
}

} // namespace corvana
