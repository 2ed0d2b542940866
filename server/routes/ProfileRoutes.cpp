#include "server/LocalServer.h"
#include "server/Players.h"
#include "server/routes/Routes.h"

namespace corvana::server {

void AddProfileRoutes(LocalServer& server)
{
    server.Post("v1/Setting/SetUser.php", [&server](const Request& request) {
        Players::Update(server, request.Scrambled());
        return Reply::Success(0);
    });
}

} // namespace corvana::server
