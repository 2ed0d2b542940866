#pragma once

#include "events/checklist/CheckListPage.h"
#include "kit/widgets/Tabs.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The daily and the weekly tasks, and the chests that their points open.
class OpenCheckList : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::Tabs* tabs READ GetTabs CONSTANT)
    Q_PROPERTY(corvana::CheckListPage* page MEMBER page_ NOTIFY changed)

public:
    OpenCheckList();

    /// Also runs when a list is renewed under the open panel.
    void Init() override;
    void CheckNew();

private:
    void ChangePage(int page);
    Tabs* GetTabs() { return &tabs_; }

    Tabs tabs_{2};
    CheckListPage DailyView{false};
    CheckListPage WeeklyView{true};
    CheckListPage* page_ = &DailyView;
};

} // namespace corvana
