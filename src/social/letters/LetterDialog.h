#pragma once

#include "shell/panels/PanelOpen.h"

namespace corvana {

/// The base of the dialogs that read and write a letter: each has one button that sends a request, which may fail.
class LetterDialog : public corvana::PanelOpen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PanelManager")
    Q_PROPERTY(bool ready READ IsReady NOTIFY changed)
    Q_PROPERTY(bool sending READ IsSending NOTIFY changed)
    Q_PROPERTY(bool error MEMBER error NOTIFY changed)

protected:
    enum class SendStatusEnum { Normal, Sending, ToSend };

    bool IsReady() const { return state_ == SendStatusEnum::ToSend; }
    bool IsSending() const { return state_ == SendStatusEnum::Sending; }

    void BtnStatus(SendStatusEnum state)
    {
        state_ = state;
        emit changed();
    }

    bool error = false;

private:
    SendStatusEnum state_ = SendStatusEnum::Normal;
};

} // namespace corvana
