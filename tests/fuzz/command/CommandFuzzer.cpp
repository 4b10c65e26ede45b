/// Any request gets a well-formed answer, and a refused one changes nothing, but for the end of a race that is refused
/// and kept as lost: that one says why, and moves no money and keeps no run. Each line of the input is one request: a
/// command's number and its arguments, separated by tabs, or else a raw body.
#include <cstdlib>

#include "backend/GameService.h"
#include "backend/game/Veteran.h"
#include "backend/storage/Database.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "data/DataBase.h"
#include "server/protocol/ClientRequest.h"
#include "server/protocol/ServerResponse.h"
#include "server/protocol/Wire.h"

namespace vx::backend {
namespace {

const std::string Secret(Wire::SecretSize * 2, 'a');

class Target {
public:
    Target() {
        DataBase::InitInstanceFromBundle();
        Clock::UseVirtual(DateTime(2026, 12, 16, 12));
        game.emplace(folder.Get() / "game.db");
        userId = game->AccountOf(Secret);
        game->Administer(userId, MakeVeteran);
        observer.emplace(folder.Get() / "game.db");
    }

    void Send(const std::string& line) {
        const int64_t commitsBefore = game->CommitCount();
        const auto heldBefore = Held();
        const ServerResponse answer =
            Wire::DecodeResponse(game->HandleCommand(Wire::EncodeAuthorization(Secret), BodyOf(line)));
        if (!answer.HasError()) return;
        const bool isKeptAsLost = answer.cmd == ServerCmd::user_endGame && !answer.msg.empty();
        if (isKeptAsLost ? Held() != heldBefore : game->CommitCount() != commitsBefore) std::abort();
    }

private:
    /// The money moved and the runs kept.
    std::pair<std::optional<int64_t>, std::optional<int64_t>> Held() {
        return {observer->SelectNumber("SELECT count(*) FROM ledger"),
                observer->SelectNumber("SELECT count(*) FROM recordings")};
    }

    std::string BodyOf(const std::string& line) {
        const auto fields = text::Split(line, '\t');
        const auto cmd = text::Parse<int32_t>(fields.front());
        if (!cmd) return line;
        ClientRequest request{.cmd = ServerCmd{*cmd}, .userID = userId, .requestID = std::to_string(++requests)};
        request.CreateParamList(CmdParams(fields.begin() + 1, fields.end()));
        request.UpdateCheckSum();
        request.ReplaceParams();
        return Wire::EncodeRequest(request);
    }

    const Files::TemporaryFolder folder{"fuzz"};
    std::optional<GameService> game;
    /// Reads what the server's own connection has committed.
    std::optional<Database> observer;
    int64_t userId = 0;
    int64_t requests = 0;
};

}  // namespace
}  // namespace vx::backend

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vx::backend::Target target;
    for (const std::string& line : vx::text::Split(vx::AsText({data, size}), '\n')) target.Send(line);
    return 0;
}
