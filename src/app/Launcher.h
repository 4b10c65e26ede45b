/// Sets up all that outlives a restart of the client (preferences, balance data, local server, outside services) and
/// loads the splash scene, whose first frame makes the `Game`. It needs no window.
#pragma once

#include <memory>
#include <vector>

#include "base/Files.h"
#include "base/Object.h"

namespace vx {

class Game;
class LocalAssetDelivery;

namespace backend {
class LocalServer;
}

class Launcher {
public:
    /// Throws, with a message for the player, when the game cannot run: its content or its database is damaged, or
    /// the data folder cannot be used.
    Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    /// Shuts the loop down, and then the server.
    ~Launcher();

    /// Null when the settings name a server elsewhere.
    backend::LocalServer* Server() const { return server.get(); }
    const Ref<LocalAssetDelivery>& Delivery() const { return delivery; }
    /// The latest; empty before the first frame.
    const Ref<Game>& CurrentGame() const { return game; }

private:
    void StartLocalServer();

    std::unique_ptr<backend::LocalServer> server;
    Ref<LocalAssetDelivery> delivery;
    Ref<Game> game;
    /// The damaged files that the player's earlier progress was set aside with, which the player has yet to be told of.
    std::vector<Path> setAside;
};

}  // namespace vx
