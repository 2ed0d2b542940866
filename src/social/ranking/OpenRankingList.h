/*
 * Joins three tabs to a single RankingDownload, which is loaded anew with another type when the
 * page changes. The view reaches that one object both as the list and as the download.
 */
#pragma once

#include "kit/widgets/Tabs.h"
#include "shell/panels/PanelOpen.h"
#include "social/ranking/RankingDownload.h"

namespace corvana {

/// The three rankings of all players, one tab each.
class OpenRankingList : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::Tabs* tabs READ GetTabs CONSTANT)
    Q_PROPERTY(corvana::PagedList* list READ List CONSTANT)
    Q_PROPERTY(corvana::RankingDownload* download READ List CONSTANT)

public:
    OpenRankingList();

    RankingDownload* List() { return &rankingDownload; }

    // Tabs start with power but RankingType starts with Points, so a page number must not be cast
    // to the type.
    void ShowPowers() { rankingDownload.FirstLoad(RankingType::Power); }
    void ShowPoints() { rankingDownload.FirstLoad(RankingType::Points); }
    void ShowKills() { rankingDownload.FirstLoad(RankingType::Kills); }
    void ChangePage(int page);

private:
    Tabs* GetTabs() { return &tabs; }

    // The count has to match the pages that ChangePage handles, 0 to 2.
    Tabs tabs{3};
    RankingDownload rankingDownload;
};

} // namespace corvana
