/// The local game server on its own. It prints its address and its certificate file, a line each, and serves until it
/// is interrupted.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/LocalServer.h"
#include "base/Files.h"
#include "base/Memory.h"
#include "data/DataBase.h"

int main(int argc, char** argv) {
    vx::KeepFreedMemory();
    vx::Files::FailWritesPastSizeLimit();
    std::string dataFolder = vx::Files::DataFolder();
    int port = 0;
    CLI::App app("Vexmoor's game server, on the loopback address");
    app.add_option("--data-dir", dataFolder, "Where the accounts and the certificate are kept");
    app.add_option("--port", port, "The port; any free one by default")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        vx::DataBase::InitInstanceFromBundle();
        const vx::backend::LocalServer server(dataFolder, port);
        std::cout << server.Address() << '\n' << server.CertificateFile().string() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
