#include "standins/push/SimulatedPush.h"

#include "standins/shared/StandInFiles.h"

namespace vx {

Task<DependencyStatus> SimulatedPush::CheckAndFixDependencies() {
    co_return mode == PushMode::DependencyFailure ? DependencyStatus::Unavailable : DependencyStatus::Available;
}

Task<> SimulatedPush::RequestPermission() {
    if (mode == PushMode::PermissionFailure) throw std::runtime_error("the permission was refused");
    co_return;
}

Task<std::string> SimulatedPush::GetToken() {
    constexpr const char* TokenFile = "push-token.json";
    if (mode == PushMode::TokenFailure) throw std::runtime_error("no token was given");
    auto token = StandInFiles::Load<std::string>(TokenFile);
    if (token.empty()) {
        token = StandInFiles::NewSecret();
        StandInFiles::Save(TokenFile, token);
    }
    co_return token;
}

}  // namespace vx
