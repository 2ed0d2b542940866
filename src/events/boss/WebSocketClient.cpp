#include "events/boss/WebSocketClient.h"

#include "base/Log.h"

namespace corvana {

WebSocketClient::WebSocketClient(QString address) : address_(std::move(address))
{
    webSocket_.onMessage.Add(this, [this](const QString& text) {
        if (!text.isEmpty())
            OnMessageReceived(text);
    });
    webSocket_.onError.Add(this, [](const QString& error) { Log::Warning("Błąd WebSocket eventu: " + error); });
}

WebSocketClient::~WebSocketClient()
{
    CloseConnection();
}

Task<> WebSocketClient::Connect()
{
    if (webSocket_.IsOpen())
        co_return;
    const QString error = co_await webSocket_.Connect(address_);
    if (error.isEmpty())
        Log::Info("Połączono z serwerem eventu!");
    else
        Log::Error("Błąd połączenia z serwerem: " + error);
}

void WebSocketClient::SendMessageAsync(const QString& text)
{
    if (!text.isEmpty())
        webSocket_.Send(text);
}

void WebSocketClient::CloseConnection()
{
    if (webSocket_.IsOpen())
        webSocket_.Close();
}

} // namespace corvana
