#pragma once

#include "base/Json.h"
#include "persistence/chat/ChatData.h"
#include "platform/Http.h"

#include <memory>

class QImage;

namespace corvana {

namespace server {
class LocalServer;
}

/// A scripted second player on the real wire. It shares nothing with the game, so it outlives a restart, and neither
/// Script() nor RequestsTo() sees its requests. Every call waits for the server, and no game time passes.
///
///     OtherPlayer bob(Server(), "Bob");
///     bob.Post("v1/Friend/Add.php", {{"senderID", bob.Id()}, {"receiverID", GameData.userID}});
class OtherPlayer {
public:
    using Form = std::vector<std::pair<QString, QString>>;

    /// Takes an id that nobody has, and publishes the profile.
    OtherPlayer(server::LocalServer& server, const QString& name, int image = 1, int flag = 10, int level = 24);
    ~OtherPlayer();

    UserData Card;
    /// All that has come over the chat socket, oldest first: `WaitFor([&] { return !bob.Received.empty(); })`.
    std::vector<ChatData> Received;

    const QString& Id() const { return Card.userID; }

    /// Sends the profile again, after a change of Card.
    void Publish();
    /// Uploads a photo and makes it the player's picture.
    void UploadPhoto(const QImage& photo);
    void SetRanking(Decimal power, Decimal points, Decimal kills);

    HttpReply Get(const QString& path, const Form& query = {});
    HttpReply Post(const QString& path, const Form& form);
    /// A post's reply as JSON; null when it is none.
    Json Ask(const QString& path, const Form& form);

    void JoinChat();
    void LeaveChat();
    /// Joins the chat if need be, and signs the item with Card unless it has a sender. It does not wait for delivery.
    void Send(ChatData item);
    /// A text to the global chat, or a private one when there is a recipient.
    void Say(const QString& text, const QString& recipientID = {});

private:
    struct Wire;

    std::unique_ptr<Wire> wire_;
};

} // namespace corvana
