/*
 * Builds what the client stands on, in order of need: preferences, content, a local server if no
 * address is set, asset delivery, then the splash scene that leads to the Game. The destructor
 * stops the loop first, while the server still exists, since members go only after its body.
 */
#include "app/Launcher.h"

#include "app/Game.h"
#include "app/Plugs.h"
#include "audio/AudioSetup.h"
#include "backend/LocalServer.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "core/MainBehaviour.h"
#include "core/content/BundleLoader.h"
#include "data/DataBase.h"
#include "data/client/BundleData.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "server/InstallationSecret.h"
#include "standins/StandIns.h"
#include "standins/delivery/LocalAssetDelivery.h"

namespace vx {
namespace {

void OpenContent() {
    try {
        Assets::Resources();
        DataBase::InitInstanceFromBundle();
    } catch (const std::exception& failure) {
        throw std::runtime_error(
            fmt::format("The game's files are missing or damaged. Please install it again.\n{}", failure.what()));
    }
}

}  // namespace

Launcher::Launcher() : setAside(KeepInstallationSecret(Preferences::Open())) {
    OpenContent();
    if (Settings::Get("GameServerAddress").empty()) StartLocalServer();
    delivery = MakeRef<LocalAssetDelivery>();
    BundleLoader::Configure(BundleData::GetRecords(), delivery);
    StandIns::Install();
    PlugInNeeds();
    SetUpAudio();

    Scenes::Load(Game::SplashSceneName);
    // The exchange empties the list, so only the first root reports the files and a restart does
    // not repeat the message.
    MainBehaviour::SetLoad([this] { game = Game::Create(std::exchange(setAside, {})); });
}

void Launcher::StartLocalServer() {
    server = std::make_unique<backend::LocalServer>(Files::DataFolder());
    server->ConfigureClient();
}

Launcher::~Launcher() {
    Loop::Shutdown();
    MainBehaviour::SetLoad({});
    if (game) game->Destroy();
    // An empty address is what makes the constructor start a local server, so a later Launcher in
    // this process gets its own.
    if (server) Settings::Set("GameServerAddress", "");
    Preferences::Save();
}

}  // namespace vx
