/*
 * Counts a timer down once a second while the player picks stones, then consumes the picked ones
 * and reports their minutes to the opener. The time shown is a local copy, so the opener's own
 * timer is not read again.
 */
#include "economy/shortage/ViewSelectTimeStone.h"

#include "base/Log.h"
#include "core/text/Language.h"
#include "core/text/Timer.h"
#include "economy/shortage/SelectResource.h"
#include "shell/sound/SoundManager.h"

namespace corvana {

ViewSelectTimeStone::ViewSelectTimeStone(int secondsLeft) : ResourcePicker(Resource::Time), expectedTime(secondsLeft)
{
    Log::Info(QString("expectedTime: %1").arg(expectedTime));
    // Takes one second off at once, so an opening value of 90 shows as 89.
    CountDown();
    Clock::Every(this, 1, [this] { CountDown(); });
}

void ViewSelectTimeStone::HandleUse()
{
    SoundManager::Play(SoundManager::Click);
    Decimal minutes;
    for (const SelectResource* counter : selectResources.Rows<SelectResource>())
        minutes += Resource::Consume(counter->GetBackpackItem()->ID, counter->Count);
    onSelected(minutes.ToInt());
    Close();
}

QString ViewSelectTimeStone::TimeNeed() const
{
    QString textMinusTime;
    // The picked total is in minutes and FormatTime gets seconds, so 5 becomes 300.
    if (const long long minutes = GlobalCount().ToLong(); minutes > 0)
        textMinusTime = " (<color=Green>-" + Timer::FormatTime(minutes * 60) + "</color>)";
    return Language::Format("PetReduceTime", Timer::FormatTime(expectedTime) + textMinusTime);
}

void ViewSelectTimeStone::CountDown()
{
    if (expectedTime > 0)
        --expectedTime;
    emit changed();
}

} // namespace corvana
