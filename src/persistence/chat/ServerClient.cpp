/*
 * Keeps the chat socket connected and registered, and routes what arrives. Outgoing items go
 * through SendMessageAsync, which connects under the semaphore if the socket is closed and then
 * writes; failures travel as exceptions up to the coroutine that logs them. Incoming text is
 * checked and parsed in ReceiveMessages, waits in mainThreadActions, and is handed on by Drain in
 * the next frame. Four flags steer this: isRunning follows the app in and out of the background,
 * hasQuit_ is final, receiving_ belongs to one connection, and retryScheduled is spent once.
 */
#include "persistence/chat/ServerClient.h"

#include "base/Log.h"
#include "base/Record.h"
#include "core/game/Game.h"
#include "core/state/GameData.h"
#include "marketplace/trade/TradeDesk.h"
#include "persistence/requests/GameServer.h"
#include "persistence/save/GameSaveManager.h"
#include "platform/Clock.h"
#include "platform/Lifecycle.h"
#include "shell/sound/SoundManager.h"
#include "social/announcements/GlobalMessageManager.h"
#include "social/chat/LogicChatNew.h"

#include <stdexcept>

namespace corvana {

namespace {

/// Above this the socket does not even take a message in, and closes.
constexpr qsizetype MaxBufferedBytes = 16 * ServerClient::MaxMessageBytes;

QString OversizedMessageError()
{
    // Shared by the socket's own limit and the check in ReceiveMessages, so both report the same
    // text.
    return QString("Wiadomość WebSocket przekracza limit %1 bajtów.").arg(ServerClient::MaxMessageBytes);
}

void AppendDroppingOldest(std::deque<ChatData>& queue, ChatData item)
{
    // Room is made before the push, so a queue of 500 loses its oldest item and ends at 500 again.
    while (queue.size() >= ServerClient::QueueLimit)
        queue.pop_front();
    queue.push_back(std::move(item));
}

bool IsFromBlockedPlayer(const ChatData& item)
{
    // An item without a user cannot be matched to the block list and passes.
    return item.user && std::ranges::find(GameData.BlockUser, item.user->userID) != GameData.BlockUser.end();
}

void MarkOfferSold(const ChatData& notice)
{
    // When the desk does not accept the notice, there is no sound and the badge count stays as it
    // was.
    if (!TradeDesk::Instance->MarkSold(notice.message, notice.user ? notice.user->userName : "", notice.recipientID))
        return;
    SoundManager::Play(SoundManager::TapNotification);
    ++GameData.marketCount;
    Game::Instance->SetShopCounterBox();
}

} // namespace

ServerClient::ServerClient()
{
    // The queues are static and outlive any one client, so items left by an earlier one are
    // dropped here.
    ItemQueue.clear();
    ItemIndividualQueue.clear();

    // The socket's limit is 16 * 262,144 = 4,194,304 bytes. A message between the two limits still
    // arrives whole and is refused in ReceiveMessages, which leaves the socket open for sending.
    webSocket.LimitMessages(MaxBufferedBytes, OversizedMessageError());
    webSocket.onMessage.Add(this, [this](const QString& text) { ReceiveMessages(text); });
    webSocket.onError.Add(this, [this](const QString& error) { StopReceiving(error); });
    webSocket.onCloseFailed.Add(this, [](const QString& error) { Log::Warning("Błąd rozłączania czatu: " + error); });

    GameSaveManager::Instance->onLoadGame.Add(this, [this] { StartServer(); });
    Lifecycle::OnBackground().Add(this, [this] { DisconnectAsync("Aplikacja w tle"); });
    Lifecycle::OnForeground().Add(this, [this] { StartServer(); });
    Lifecycle::OnQuit().Add(this, [this] { Shutdown(); });
    Clock::EveryFrame(this, [this](float) { Drain(); });
}

ServerClient::~ServerClient()
{
    // May follow the quit handler's call; setting the same flags again changes nothing.
    Shutdown();
}

void ServerClient::StartServer()
{
    StartServerAsync();
}

bool ServerClient::IsRunning() const
{
    return isRunning && webSocket.IsOpen();
}

void ServerClient::SendMessage(const ChatData& item)
{
    // An invitation says all by its kind and its sender.
    if (item.message.isEmpty() && item.msgType != ChatMessageType::FriendInvitation)
        Log::Warning("Próba wysłania pustej wiadomości");
    else
        SendMessageAsync(item);
}

Task<> ServerClient::StartServerAsync()
{
    // Going to the background cleared this, and ConnectToServer does nothing while it is false.
    isRunning = true;
    try {
        co_await ConnectAndRegister();
    } catch (const std::runtime_error& error) {
        Log::Warning(QString("Nie udało się uruchomić klienta czatu: %1").arg(error.what()));
        ScheduleRetry();
    }
}

// Takes the item by value, because the caller's reference may be gone by the time the connection
// is up. After a failure the retry only reconnects; the item is not kept for it.
Task<> ServerClient::SendMessageAsync(ChatData item)
{
    isRunning = true;
    try {
        if (!webSocket.IsOpen())
            co_await ConnectAndRegister();
        SendRawAsync(ToJsonText(item));
    } catch (const std::runtime_error& error) {
        Log::Warning(QString("Błąd wysyłania wiadomości: %1").arg(error.what()));
        ScheduleRetry();
    }
}

Task<> ServerClient::ConnectAndRegister()
{
    // The turn lasts until the socket is registered: the server drops whatever is sent before that.
    const Semaphore::Slot turn = co_await connectionSemaphore.Acquire();
    // Returns at once if someone connected while this call waited for its turn. The registration
    // is then simply sent again on the open socket.
    co_await ConnectToServer();
    RegisterUser();
}

Task<> ServerClient::ConnectToServer()
{
    if (!isRunning || hasQuit_ || webSocket.IsOpen())
        co_return;
    // ReceiveMessages drops everything while this is false, so it is set before the connection
    // opens rather than after.
    receiving_ = true;
    const QString error = co_await webSocket.Connect(GameData.ServerURL);
    // Turned into an exception so that a failed connection and a failed send end in the same catch
    // of the calling coroutine.
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
    Log::Info("Połączono z serwerem czatu");
}

void ServerClient::RegisterUser()
{
    // A blank id is logged, not thrown: the connection stays open unregistered, and no retry is
    // used up.
    if (GameData.userID.trimmed().isEmpty())
        Log::Warning("Nie można zarejestrować czatu: pusty userID.");
    else
        SendRawAsync(Json::Object({{"type", "register"}, {"userID", GameData.userID}}).Write());
}

// Throws std::runtime_error when the text cannot go out, so call it only where that is caught.
void ServerClient::SendRawAsync(const QString& json)
{
    if (!IsRunning())
        throw std::runtime_error("WebSocket nie jest połączony.");
    // The limit counts UTF-8 bytes, not characters: a letter such as "ł" takes two, so 131,072 of
    // them just fit and one more does not.
    if (json.toUtf8().size() > MaxMessageBytes)
        throw std::runtime_error("Wiadomość jest zbyt duża.");
    if (!webSocket.Send(json))
        throw std::runtime_error("Połączenie WebSocket zmieniło się przed wysłaniem wiadomości.");
}

/// There is one such retry in the client's life. After it, only a send or a return from the background reconnects.
void ServerClient::ScheduleRetry()
{
    constexpr double RetryDelay = 5;
    // The exchange comes last on purpose: a failure while the client is stopped or has quit ends
    // the test earlier and does not spend the one retry.
    if (isRunning && !hasQuit_ && !std::exchange(retryScheduled, true))
        Clock::After(this, RetryDelay, [this] { RetryConnectionAsync(); });
}

// Unlike StartServerAsync it leaves isRunning alone, so an app that went to the background during
// the five seconds is not reconnected. A failure here is logged and schedules nothing.
Task<> ServerClient::RetryConnectionAsync()
{
    try {
        if (isRunning)
            co_await ConnectAndRegister();
    } catch (const std::runtime_error& error) {
        Log::Warning(QString("Ponowne połączenie z czatem nie powiodło się: %1").arg(error.what()));
    }
}

void ServerClient::DisconnectAsync(const QString& reason)
{
    // Cleared before the close, so that a receive error caused by closing is not logged. hasQuit_
    // stays false, which lets StartServer connect again.
    isRunning = false;
    webSocket.Close(WebSocket::NormalClosure, reason);
}

void ServerClient::Shutdown()
{
    isRunning = false;
    // Nothing sets this back, so a late StartServer or send can raise isRunning again but can no
    // longer open a connection.
    hasQuit_ = true;
    webSocket.Abort();
}

/// The socket, if it is still open, goes on sending; only a new connection receives again.
void ServerClient::StopReceiving(const QString& error)
{
    // The exchange lets only the first error of a connection be logged. While the client is
    // stopped, the flag is cleared silently.
    if (std::exchange(receiving_, false) && isRunning)
        Log::Warning("Błąd odbierania wiadomości: " + error);
}

void ServerClient::ReceiveMessages(const QString& text)
{
    // Too large a message also clears receiving_, so the next test drops it together with all that
    // follows on this connection.
    if (text.toUtf8().size() > MaxMessageBytes)
        StopReceiving(OversizedMessageError());
    if (!receiving_)
        return;
    QString error;
    // The queue is bounded too: if more than 500 items come between two frames, the oldest are
    // lost. A text that yields neither an item nor an error is skipped without a log.
    if (std::optional<ChatData> item = ReadReply<ChatData>(text, error))
        AppendDroppingOldest(mainThreadActions, std::move(*item));
    else if (!error.isEmpty())
        Log::Warning("Nieprawidłowy JSON z serwera czatu: " + error);
}

void ServerClient::Drain()
{
    while (!mainThreadActions.empty()) {
        const ChatData item = std::move(mainThreadActions.front());
        // Removed before it is handled, so an item whose handler throws is not tried again, and
        // the catch lets the rest of the queue go on.
        mainThreadActions.pop_front();
        try {
            HandleIncomingMessage(item);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
}

void ServerClient::HandleIncomingMessage(const ChatData& item)
{
    // Comes before the routing, so a blocked player's items reach no queue, counter or sound,
    // whatever their type.
    if (IsFromBlockedPlayer(item))
        return;

    if (item.type == ServerMessageType::ChatGlobal) {
        // Queued before the callback, so a listener finds the item already there. Group items
        // match none of these branches and are dropped.
        AppendDroppingOldest(ItemQueue, item);
        OnMessageReceived();
    } else if (item.type == ServerMessageType::MessageIndividual) {
        HandleIndividualMessage(item);
    } else if (item.type == ServerMessageType::MessageGlobal) {
        GlobalMessageManager::Self->AddMessage(item);
        ++LogicChatNew::Self->counterGlobal;
        LogicChatNew::Self->UpdatStatus();
    }
}

void ServerClient::HandleIndividualMessage(const ChatData& item)
{
    switch (item.msgType) {
    case ChatMessageType::Message:
    case ChatMessageType::Emoticon:
        AppendDroppingOldest(ItemIndividualQueue, item);
        // The counter rises even while the private chat is open; only the sound depends on that.
        ++LogicChatNew::Self->counterIndividual;
        LogicChatNew::Self->UpdatStatus();
        if (!GameData.IndividualOpen)
            SoundManager::Play(SoundManager::TapNotification);
        break;
    case ChatMessageType::Marketplace:
        MarkOfferSold(item);
        break;
    case ChatMessageType::FriendInvitation:
        SoundManager::Play(SoundManager::TapNotification);
        ++GameData.friendCount;
        Game::Instance->SetShopCounterBox();
        break;
    // Other kinds sent to one player are ignored, without a log.
    default:
        break;
    }
}

} // namespace corvana
