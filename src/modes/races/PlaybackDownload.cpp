/*
 * Turns a storage path into a recording that can be replayed, or into nothing. The path is checked
 * before a request is made, and the reply must then parse and open in the player.
 */
#include "modes/races/PlaybackDownload.h"

#include <algorithm>

#include "base/Http.h"
#include "base/Log.h"
#include "base/Text.h"
#include "race/playback/RacePlaybackPlayer.h"
#include "server/ContentStorage.h"

namespace vx {
namespace {

constexpr std::chrono::seconds Timeout{5};
constexpr size_t LargestRecording = 4 << 20;

// Takes visible ASCII without spaces. The decoded form is searched too, so "a/%2e%2e/b", which
// decodes to "a/../b", is refused.
bool IsSoundPath(std::string_view path) {
    const auto isVisible = [](char letter) { return letter > ' ' && letter <= '~'; };
    const auto decoded = text::UrlDecode(path);
    return std::ranges::all_of(path, isVisible) && decoded && decoded->find("..") == std::string::npos;
}

}  // namespace

Task<std::optional<RacePlaybackData>> DownloadRacePlaybackData(std::string path) {
    if (!IsSoundPath(path)) co_return std::nullopt;
    const HttpResponse reply = co_await Http::Send(
        {.Url = ContentStorage::AddressOf(path), .Timeout = Timeout, .MaxResponseSize = LargestRecording});
    // An error status is a response too, so it gives none without this log line.
    if (!reply.HasResponse()) Log::Error("The recording {} could not be fetched: {}", path, reply.Error);
    if (!reply.IsOk()) co_return std::nullopt;
    auto recording = RacePlaybackData::FromJSON(reply.Body);
    if (!recording || !RacePlaybackPlayer::Open(*recording)) co_return std::nullopt;
    co_return recording;
}

}  // namespace vx
