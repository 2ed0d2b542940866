#include "server/LocalServer.h"
#include "server/routes/Routes.h"

namespace corvana::server {

namespace {

struct GiftCode {
    const char* Code;
    /// Type is a catalogue ID. Egg and class fragments, the smallest meat pack and IDs 8000 to 8010 do not pay out
    /// as themselves, so they do not belong here.
    const char* Rewards;
};

constexpr GiftCode ShippedGiftCodes[] = {
    {"WELCOME", R"([{"Type":9002,"Value":30,"Star":false},{"Type":9000,"Value":2500,"Star":false},
                    {"Type":3100,"Value":1,"Star":false}])"},
    {"CORVANA", R"([{"Type":3004,"Value":1,"Star":true},{"Type":7001,"Value":2,"Star":false}])"},
    {"TICKTOCK", R"([{"Type":6002,"Value":4,"Star":false}])"},
};

} // namespace

void AddGiftCodeRoutes(LocalServer& server)
{
    Store& store = server.GetStore();
    store.Execute("CREATE TABLE IF NOT EXISTS giftCodes (code TEXT PRIMARY KEY COLLATE NOCASE, rewards TEXT NOT NULL)");
    store.Execute(R"(CREATE TABLE IF NOT EXISTS redeemedCodes (
        userID TEXT NOT NULL, code TEXT NOT NULL COLLATE NOCASE, PRIMARY KEY (userID, code)))");
    server.OnDeleteAccount("DELETE FROM redeemedCodes WHERE userID = ?1");
    for (const auto& [code, rewards] : ShippedGiftCodes)
        store.Execute("INSERT OR IGNORE INTO giftCodes VALUES (?, ?)", QString(code), QString(rewards).simplified());

    // A code pays each account once, in any case and with any blanks around it.
    server.Post("v1/Setting/GiftCode.php", [&store](const Request& request) {
        const QString userId = request.UserId();
        const QString code = request.Text("code").trimmed();
        const std::optional<Row> gift = store.First("SELECT rewards FROM giftCodes WHERE code = ?", code);
        if (!gift)
            return Reply::Status("noexist");
        if (store.Execute("INSERT OR IGNORE INTO redeemedCodes VALUES (?, ?)", userId, code) == 0)
            return Reply::Status("exist");
        return Reply::Status("used", gift->Text("rewards"));
    });
}

} // namespace corvana::server
