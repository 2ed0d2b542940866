/*
 * Creates the banners and announces them and the coins by signals. A banner deletes itself after
 * Remove, so the holder keeps only guarded pointers, which turn null by themselves.
 */
#include "core/fight/DefeatedHolder.h"

#include "platform/Clock.h"

#include <utility>

namespace corvana {

namespace {

constexpr double BannerEndSeconds = 1.5;
constexpr double LostBannerSeconds = 1;
constexpr int CoinsOfAKill = 3;

} // namespace

void DefeatedText::EndEffect()
{
    emit ending();
    Clock::After(this, BannerEndSeconds, [this] { Remove(); });
}

void DefeatedText::Remove()
{
    emit removed();
    deleteLater();
}

void DefeatedHolder::Create()
{
    CreateBanner(false);
    Coin(Money, CoinsOfAKill);
}

void DefeatedHolder::Delete()
{
    // The list is emptied before any banner emits, so one created in response lands in the new
    // list and does not disturb this loop. Banners already gone are skipped as null.
    for (const QPointer<DefeatedText>& banner : std::exchange(list, {})) {
        if (banner)
            banner->EndEffect();
    }
}

void DefeatedHolder::CreateYouLost()
{
    // An earlier lost banner is told to end first, so createdYouLost follows just the newest.
    DestroyCreatedYouLost();
    DefeatedText* banner = CreateBanner(true);
    createdYouLost = banner;
    Clock::After(banner, LostBannerSeconds, [banner] { banner->Remove(); });
}

void DefeatedHolder::DestroyCreatedYouLost()
{
    if (createdYouLost)
        createdYouLost->EndEffect();
    createdYouLost.clear();
}

void DefeatedHolder::Coin(int type, int count)
{
    // Anything but Money drops as meat, and a count of zero or less drops nothing.
    for (int piece = 0; piece < count; ++piece)
        emit dropped(type != Money);
}

DefeatedText* DefeatedHolder::CreateBanner(bool lost)
{
    auto* banner = new DefeatedText(lost, this);
    list.emplace_back(banner);
    emit bannerCreated(banner);
    return banner;
}

} // namespace corvana
