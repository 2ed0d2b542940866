#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace corvana {

/// One connection that carries text messages. It sends and receives on the network thread and raises its callbacks
/// on the main thread, one whole message at a time. Destroying it drops the connection without a closing handshake.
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

    /// One connection as the network thread holds it, and whom it reports to.
    struct Link;
    struct Listener;

private:
    void Open();
    void Drop(const QString& connectError);
    std::shared_ptr<Link> Detach();
    void FinishConnect(const QString& error);
    void HandleOpen();
    void HandleEnd(int status, const QString& error, bool failed, bool tooLarge);

    std::shared_ptr<Link> link_;
    /// Connections of this socket that are still saying goodbye.
    std::vector<std::shared_ptr<Listener>> closing_;
    std::optional<TaskSource<QString>> connecting_;
    bool open_ = false;
    QString url_;
    qint64 maxMessageBytes_ = 1024 * 1024;
    QString tooLargeError_ = "The message is too large.";
};

} // namespace corvana
