/*
 * Declares the flag chooser and the cells it fills its list with. EditFlag keeps the search text
 * and the choice, while a FlagSelector only shows its own flag.
 */
#pragma once

#include "base/ProfileLimits.h"
#include "kit/RowModel.h"
#include "shell/look/UIManager.h"
#include "shell/panels/PanelOpen.h"

namespace corvana {

/// One flag of the chooser.
class FlagSelector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by EditFlag")
    Q_PROPERTY(int flagID READ FlagID CONSTANT)
    Q_PROPERTY(QString flagIcon READ FlagIcon CONSTANT)
    Q_PROPERTY(QString code READ Code CONSTANT)

public:
    explicit FlagSelector(UIManager::Flag record) : flag(std::move(record)) {}

private:
    int FlagID() const { return flag.ID; }
    QString FlagIcon() const { return flag.sprite; }
    /// What to type to find it.
    QString Code() const { return flag.name.section('_', -1); }

    // Code takes the part of the name after the last underscore: "flag_pl" gives "pl", and a name
    // without an underscore is given whole.
    UIManager::Flag flag;
};

/// Lets the player search the flags and choose one.
class EditFlag : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(corvana::RowModel* cells READ Cells CONSTANT)
    Q_PROPERTY(int chosenID MEMBER chosenID_ NOTIFY changed)

public:
    EditFlag();

    // Carries no flag ID; the listener finds the choice in GameData.
    Callback<> onConfirm;

    // Runs at opening and after each change of the search text, so it has to stay repeatable.
    void Init() override;

    Q_INVOKABLE void OnUpdateText(const QString& inputText);
    // Changes the pending choice only; GameData is untouched until HandleConfirm.
    Q_INVOKABLE void Choose(int flagID);
    Q_INVOKABLE void HandleConfirm();

private:
    static constexpr int NoFlag = ProfileLimits::NoFlag;

    RowModel* Cells() { return &contener; }

    // Kept as a member because Init takes no arguments and reads the search text from here.
    QString inputField;
    RowModel contener;
    int chosenID_ = NoFlag;
};

} // namespace corvana
