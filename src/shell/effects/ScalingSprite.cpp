/*
 * Emits hit() and killed(); slots connected directly run before Kill() updates the daily task.
 */
#include "shell/effects/ScalingSprite.h"

#include "events/checklist/CheckListGenerateDailyTask.h"

namespace corvana {

void ScalingSprite::Click()
{
    emit hit();
}

void ScalingSprite::Kill()
{
    emit killed();
    CheckListGenerateDailyTask::UpdateTask(CheckListEnum::KillMonster, 1);
}

} // namespace corvana
