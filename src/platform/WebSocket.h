#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QObject>
#include <QString>

#include <optional>

class QWebSocket;

namespace corvana {

/// One connection that carries text messages. Destroying it drops the connection without a closing handshake.
class WebSocket : public QObject {
public:
    static constexpr int NormalClosure = 1000;

    explicit WebSocket(QObject* parent = nullptr);
    ~WebSocket() override;

    /// Each whole text message; other kinds are discarded.
    Callback<QString> onMessage;
    /// An open connection has failed, with the reason; onClosed follows.
    Callback<QString> onError;
    /// An open connection has ended, with its close status. Not raised after Close() or Abort().
    Callback<int> onClosed;
    /// The goodbye of Close() could not be delivered.
    Callback<QString> onCloseFailed;

    /// A longer incoming message ends the connection; onError then gets `error`.
    void LimitMessages(qint64 bytes, QString error = "The message is too large.");

    /// Drops any earlier connection. Ends with an empty text once open, else with what went wrong.
    Task<QString> Connect(QString url);
    bool IsOpen() const;
    /// False when the connection is not open.
    bool Send(const QString& text);
    /// Closed at once for the caller; the handshake finishes by itself, even after this object is gone.
    void Close(int status = NormalClosure, const QString& reason = {});
    void Abort();

    /// Connects that are still in flight, over all sockets.
    static int Pending();
    /// Every text that any socket sends, and every one that arrives, with the socket's address first.
    static Callback<QString, QString>& OnSent();
    static Callback<QString, QString>& OnReceived();

private:
    void Open();
    void Drop(const QString& connectError);
    QWebSocket* Detach();
    void FinishConnect(const QString& error);
    void HandleEnd();

    QWebSocket* socket_ = nullptr;
    std::optional<TaskSource<QString>> connecting_;
    QString url_;
    qint64 maxMessageBytes_ = 1024 * 1024;
    QString tooLargeError_ = "The message is too large.";
};

} // namespace corvana
