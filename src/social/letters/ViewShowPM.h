#pragma once

#include "social/letters/LetterDialog.h"
#include "social/letters/PMMessageData.h"

namespace corvana {

/// Shows one letter, marks it read, and can delete it.
class ViewShowPM : public corvana::LetterDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(QString titleValue READ TitleValue CONSTANT)
    Q_PROPERTY(QString messageValue READ MessageValue CONSTANT)

public:
    enum class Status { Read = 1, Delete };

    explicit ViewShowPM(PMMessageData pm) : PM(std::move(pm)) {}

    /// Delete is reported once the server has agreed, which may be after the dialog has gone.
    Callback<Status> onStatus;

    void Init() override;
    void HandleClose() override { HandleCancel(); }

    Q_INVOKABLE void HandleCancel();
    Q_INVOKABLE void HandleDelete();

private:
    QString TitleValue() const { return "@" + PM.userName + " " + PM.title; }
    QString MessageValue() const { return PM.message; }

    const PMMessageData PM;
};

} // namespace corvana
