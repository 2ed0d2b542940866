#pragma once

#include "persistence/chat/ChatData.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqml.h>

namespace corvana {

/// The menu of a bubble that has been held: copy or report. Only one is open at a time.
class ChatReport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by a bubble")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)

public:
    /// Opens the menu for that item.
    void Init(const ChatData& item);

    Q_INVOKABLE void Copy();
    Q_INVOKABLE void Report();

signals:
    void changed();
    void copied();

private:
    bool IsShown() const { return openedReport == this; }
    static void SetOpened(ChatReport* menu);

    static inline QPointer<ChatReport> openedReport;
    ChatData data;
};

} // namespace corvana
