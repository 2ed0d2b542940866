#pragma once

#include "base/Service.h"
#include "base/Task.h"
#include "persistence/chat/ChatData.h"

#include <QObject>
#include <QtQml/qqml.h>

#include <deque>

namespace corvana {

/// The two bars of the main screen: one scrolls everybody's announcements, the other shows this device's notices.
class GlobalMessageManager : public QObject, public Service<GlobalMessageManager> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a service of the scene")
    Q_PROPERTY(bool messageShown MEMBER isDisplaying NOTIFY changed)
    Q_PROPERTY(QString messageText MEMBER messageText NOTIFY changed)
    Q_PROPERTY(double travelled MEMBER travelled_ NOTIFY moved)
    Q_PROPERTY(double distance MEMBER distance_ NOTIFY moved)
    Q_PROPERTY(bool localMessageShown MEMBER isDisplayingLocal_ NOTIFY changed)
    Q_PROPERTY(QString localMessageText MEMBER localMessageText NOTIFY changed)

public:
    static inline auto& Self = Instance;

    void AddMessage(const ChatData& data);
    /// The text is localised already. It waits until the announcements have passed.
    void SendLocalMessage(const QString& message);

    static void SendMessageToServer(const ChatData& message);
    /// Announces something about the player to everybody.
    static void SendMessageToServer(const QString& message, ChatMessageType chatMessageType);

signals:
    void changed();
    void moved();

private:
    Task<> ShowAnnouncements();
    Task<> Scroll();
    Task<> ShowLocalMessages();

    std::deque<ChatData> messageQueue;
    QString messageText;
    bool isDisplaying = false;
    double travelled_ = 0;
    /// The widths of the text and of the strip together, as the bar has measured them.
    double distance_ = 0;

    std::deque<QString> localMessageQueue;
    QString localMessageText;
    bool isDisplayingLocal_ = false;
};

/// For developers: bind it to a control to see a milestone cross every player's screen.
struct TestGlobalMessages {
    static void SendMessage() { GlobalMessageManager::SendMessageToServer("1", ChatMessageType::Level100); }
};

} // namespace corvana
