/*
 * Wraps one WebSocket: it keeps the address, passes on texts that are not empty, and logs errors
 * and the outcome of connecting.
 */
#include "events/boss/WebSocketClient.h"

#include "base/Log.h"

namespace corvana {

WebSocketClient::WebSocketClient(QString address) : address_(std::move(address))
{
    _webSocket.onMessage.Add(this, [this](const QString& text) {
        if (!text.isEmpty())
            OnMessageReceived(text);
    });
    _webSocket.onError.Add(this, [](const QString& error) { Log::Warning("Błąd WebSocket eventu: " + error); });
}

WebSocketClient::~WebSocketClient()
{
    // Destroying the owner is therefore enough to end the connection.
    CloseConnection();
}

Task<> WebSocketClient::Connect()
{
    if (_webSocket.IsOpen())
        co_return;
    // An empty string means success. A failure is only logged, so a caller that needs the outcome
    // has to look elsewhere.
    const QString error = co_await _webSocket.Connect(address_);
    if (error.isEmpty())
        Log::Info("Połączono z serwerem eventu!");
    else
        Log::Error("Błąd połączenia z serwerem: " + error);
}

void WebSocketClient::SendMessageAsync(const QString& text)
{
    if (!text.isEmpty())
        _webSocket.Send(text);
}

void WebSocketClient::CloseConnection()
{
    if (_webSocket.IsOpen())
        _webSocket.Close();
}

} // namespace corvana
