/// The services over their stand-ins, with real dialogs and a data folder of their own.
#pragma once

#include "base/Files.h"
#include "base/Http.h"
#include "base/Json.h"
#include "base/Text.h"
#include "core/MainBehaviour.h"
#include "data/texts/LocalizationData.h"
#include "services/ServiceNeeds.h"
#include "standins/StandIns.h"
#include "standins/shared/StandInFiles.h"
#include "tests/support/backend/TestPlayer.h"
#include "tests/ui/UITest.h"

namespace vx {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Blocks the real interface, and notes the popups in place of showing them.
struct RecordingHost : ServiceHost {
    void SetInputEnabled(bool enabled) override { UIController::Instance()->SetInputEnabled(enabled); }
    Task<> ShowInfoPopupAndWait(std::string message) override {
        Popups.push_back(std::move(message));
        return {};
    }

    std::vector<std::string> Popups;
};

struct ServicesTest : UITest {
    ServicesTest() {
        Files::SetDataFolder(Folder.Path());
        ServiceNeeds::Host = Host;
        StandIns::Install();
        Controller->SetInputEnabled(true);
        ReplaceEntryComponent();
    }

    /// As a start or a restart does.
    static void ReplaceEntryComponent() { SceneObject::Create()->AddComponent<MainBehaviour>(); }

    void LogIn(test::Profile profile = test::Profile::New) {
        Player.emplace(profile);
        Player->Frame = [] { Loop::Step(); };
    }

    template <class T>
    static T Await(Task<T> task) {
        for (int frame = 0; frame < 60 * 60 && !task.IsCompleted(); ++frame) {
            Http::Settle();
            Loop::Step();
        }
        if (!task.IsCompleted()) throw std::runtime_error("The task never ends");
        return task.Result();
    }

    static Ref<SceneObject> Dialog(std::string_view name) { return Canvas::Instance()->Root()->Find(name); }

    /// With the pointer, once the dialog has come in.
    static void Press(std::string_view dialog, std::string_view button) {
        RunFor(0.5f);
        Tap(Dialog(dialog)->FindDescendant(button)->GetComponent<GuiRect>());
    }

    /// What one service was told, each line's values joined by spaces: "event race_start Arena1 Car_001".
    static std::vector<std::string> Reports(std::string_view service) {
        std::vector<std::string> reports;
        for (const std::string& line : text::Split(StandInFiles::ReadText("reports.jsonl"), '\n')) {
            if (line.empty()) continue;
            const JsonDocument report(line);
            if (report.Root()["service"].AsString() != service) continue;
            std::vector<std::string> values;
            for (const auto& [name, value] : report.Root().Members())
                if (name != "time" && name != "service") values.push_back(value.AsString());
            reports.push_back(text::Join(values, " "));
        }
        return reports;
    }

    /// Expects that one popup, or none for null, and forgets it.
    void ExpectPopup(const char* textId) const {
        const auto expected = textId ? std::vector{LocalizationData::GetText(textId)} : std::vector<std::string>();
        EXPECT_EQ(std::exchange(Host->Popups, {}), expected);
    }

    test::TempDir Folder;
    Ref<RecordingHost> Host = MakeRef<RecordingHost>();
    std::optional<test::TestPlayer> Player;
};

}  // namespace vx
