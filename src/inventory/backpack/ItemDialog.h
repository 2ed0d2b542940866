#pragma once

#include "inventory/items/Backpack.h"
#include "kit/ItemLook.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// A dialog about one owned entry, opened as `Open<Dialog>(entry)`. ItemHeader.qml and ItemStats.qml draw its parts.
class ItemDialog : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::ItemLook look READ Look NOTIFY changed)
    Q_PROPERTY(corvana::ItemLook classFragmentLook READ ClassFragmentLook CONSTANT)
    Q_PROPERTY(QString itemClass READ ClassName CONSTANT)
    Q_PROPERTY(QString description READ Description CONSTANT)
    Q_PROPERTY(bool isNew MEMBER isNew NOTIFY changed)
    Q_PROPERTY(QString damage READ DamageText NOTIFY changed)
    Q_PROPERTY(QString dps READ DPSText NOTIFY changed)
    Q_PROPERTY(QString critical READ CriticalText NOTIFY changed)
    Q_PROPERTY(QString shield READ DefenceText NOTIFY changed)

public:
    /// The entry must not be null.
    explicit ItemDialog(BackpackPtr entry, const QString& helpKey = {});

protected:
    const BackpackPtr item;
    /// The entry was new when the dialog opened.
    bool isNew = false;

    QString ClassName() const;
    /// Clears the entry's "new" mark, and with it the dot of its tab.
    void MarkSeen();

    // These change the backpack, and keep an open backpack panel in step.
    static void AddEntry(const BackpackPtr& entry);
    static void RemoveEntry(const BackpackPtr& entry);
    static void TakeUnits(const BackpackPtr& stack, const Decimal& count);

private:
    ItemLook Look() const;
    ItemLook ClassFragmentLook() const;
    virtual QString Description() const { return item->Desc; }

    // Each is empty when the item lacks that stat. Fragments show the stats of the item that they would build.
    QString DamageText() const { return StatText(item->BaseDamage); }
    QString DPSText() const { return StatText(item->BaseDPS); }
    QString DefenceText() const { return StatText(item->BaseDefence); }
    QString CriticalText() const;
    QString StatText(const Decimal& base) const;
    int ShownStars() const { return std::max(item->Stars, 1); }
};

} // namespace corvana
