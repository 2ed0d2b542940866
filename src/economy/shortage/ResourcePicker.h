#pragma once

#include "economy/shortage/Resource.h"
#include "kit/RowModel.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// A dialog with one counter for each owned stack of a resource.
class ResourcePicker : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString nameText READ NameText CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(corvana::RowModel* counters READ Counters CONSTANT)

public:
    /// The worth of all that is chosen.
    Decimal GlobalCount() const;
    RowModel* Counters() { return &selectResources; }

protected:
    /// The counters start from the Fragments of the `selection`, or else from 0.
    explicit ResourcePicker(const Resource& resource, const std::vector<BackpackPtr>& selection = {});

    RowModel selectResources;

private:
    QString NameText() const { return resource_.Named("NotEnough.Select"); }
    QString Icon() const { return resource_.Picture; }

    const Resource& resource_;
};

} // namespace corvana
