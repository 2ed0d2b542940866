#pragma once

#include "economy/rewards/RewardList.h"
#include "events/checklist/SimpleTask.h"

namespace corvana {

/// Draws and pays the reward of a single check-list task.
namespace CheckListTaskReward {

void Generate(SimpleTask& task);
/// Pays a claimed task's reward and points, and gives the rows that describe them.
RewardRows GetReward(const SimpleTask& task);

} // namespace CheckListTaskReward

} // namespace corvana
