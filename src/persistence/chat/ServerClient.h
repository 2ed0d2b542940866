#pragma once

#include "base/Callback.h"
#include "base/Semaphore.h"
#include "base/Service.h"
#include "persistence/chat/ChatData.h"
#include "platform/WebSocket.h"

#include <deque>

namespace corvana {

/// The game's one connection to the chat server. It sends what the social panels build, and passes what arrives on
/// to the chat queues, the announcement bar, the marketplace and the badges. Create it after the save service.
class ServerClient : public QObject, public Service<ServerClient> {
public:
    static constexpr std::size_t QueueLimit = 500;
    static constexpr qsizetype MaxMessageBytes = 262'144;

    static inline auto& Self = Instance;
    /// Received items of the global chat and of private conversations, oldest first. Readers pop the front.
    static inline std::deque<ChatData> ItemQueue;
    static inline std::deque<ChatData> ItemIndividualQueue;

    ServerClient();
    ~ServerClient() override;

    /// An item has entered ItemQueue.
    Callback<> OnMessageReceived;

    void StartServer();
    bool IsRunning() const;
    /// Connects first if it must. An item that cannot be sent is logged and dropped.
    void SendMessage(const ChatData& item);

    /// Routes one item from the server.
    void HandleIncomingMessage(const ChatData& item);

private:
    Task<> StartServerAsync();
    Task<> SendMessageAsync(ChatData item);
    Task<> ConnectAndRegister();
    Task<> ConnectToServer();
    void RegisterUser();
    void SendRawAsync(const QString& json);
    void ScheduleRetry();
    Task<> RetryConnectionAsync();
    void DisconnectAsync(const QString& reason);
    void Shutdown();

    void StopReceiving(const QString& error);
    void ReceiveMessages(const QString& text);
    void Drain();
    void HandleIndividualMessage(const ChatData& item);

    WebSocket webSocket;
    Semaphore connectionSemaphore;
    /// Received items that wait to be routed in the next frame.
    std::deque<ChatData> mainThreadActions;
    bool isRunning = true;
    bool retryScheduled = false;
    bool receiving_ = false;
    bool hasQuit_ = false;
};

} // namespace corvana
