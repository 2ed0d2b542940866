#pragma once

#include "platform/WebSocket.h"

namespace corvana {

/// The connection to the event server. It is made once, and never again after it has ended.
class WebSocketClient : public QObject {
public:
    explicit WebSocketClient(QString address);
    ~WebSocketClient() override;

    Callback<QString> OnMessageReceived;

    Task<> Connect();
    /// Does nothing while there is no connection.
    void SendMessageAsync(const QString& text);
    void CloseConnection();

private:
    QString address_;
    WebSocket _webSocket;
};

} // namespace corvana
