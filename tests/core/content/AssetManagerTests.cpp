/*
 * Tests the way from bundle records through downloads to loaded assets, with real zip files in a
 * temporary folder. The fixture writes the archives, configures BundleLoader with the records and
 * a throttled local store, and only then calls Init. Tests start work, push it on with
 * RunTaskFrames and read the manager's static state, the events of a job or the log. The last
 * tests load assets of two local types, one read from plain text and one from a scene template.
 */
#include "base/Network.h"
#include "core/content/AssetManager.h"
#include "engine/scene/ComponentType.h"
#include "standins/delivery/LocalAssetDelivery.h"
#include "tests/support/TestSupport.h"
#include "tests/support/bundles/TestBundles.h"

namespace vx {
namespace {

using test::RunTaskFrames;
using testing::ElementsAre;
using testing::HasSubstr;

struct Note : Object {
    static constexpr std::string_view Extension = ".txt";
    static Ref<Note> Load(const AssetFile& file) {
        const auto note = MakeRef<Note>();
        // The part is appended so that a test can see it: asking for "play" in a file that reads
        // "built in " gives "built in play". An asset named like its file gets an empty part.
        note->Text = file.Read() + file.Part;
        return note;
    }

    std::string Text;
};

struct Wheel : Component {
    int Spokes = 0;

    BOOST_DESCRIBE_CLASS(Wheel, (Component), (Spokes), (), ())
};
VX_COMPONENT(Wheel);

/// Answers no size query, and counts them.
struct SilentStore : AssetDelivery {
    bool IsDownloaded(const std::string&) override { return false; }
    Task<std::optional<std::int64_t>> QueryDownloadSize(std::string name) override {
        ++Queries[name];
        return {};
    }
    Task<Ref<Bundle>> Retrieve(std::string, Delegate<void(float)>) override { return {}; }

    std::map<std::string, int> Queries;
};

/// "base" is installed; "late", "early" and "first" come from a store that takes about half a second for each.
class Content : public testing::Test {
protected:
    void SetUp() override {
        Files::SetContentFolder(folder / "content");
        Files::SetDataFolder(folder / "player");
        test::WriteZip(folder / "content/resources.zip", {{"UI/buttons.txt", "built in "}});
        test::WriteZip(
            folder / "content/base.zip",
            {{"a/note.txt", "a"},
             {"b/note.txt", "b"},
             {"Broken.xml", "<Object"},
             {"Car.xml",
              R"(<Object class="Wheel" Spokes="5"><Object name="Spare" class="Wheel" Spokes="3"/></Object>)"}});
        for (const std::string name : {"late", "early", "first"})
            test::WriteZip(folder / "content/ondemand" / (name + ".zip"), {{"note.txt", std::string(1000, 'x')}});
        // The three archives hold the same single entry, so one size serves for all.
        size = static_cast<int64_t>(std::filesystem::file_size(folder / "content/ondemand/late.zip"));

        store = MakeRef<LocalAssetDelivery>();
        store->BytesPerSecond = 2.0 * static_cast<double>(size);
        BundleLoader::Configure(records, store);
        ASSERT_TRUE(AssetManager::Init().Result());
        AssetManager::OnBackgroundDownloadCompleted.Add([this] { ++completions; });
    }

    // Names come in the order of the records, not of loading: "late" stands before "early" even
    // when "early" arrived first.
    std::vector<std::string> Loaded() const {
        std::vector<std::string> names;
        for (const BundleRecord& record : records)
            if (AssetManager::IsAssetBundleLoaded(record.Name)) names.push_back(record.Name);
        return names;
    }

    // Frames that cover one download but not two.
    static constexpr int OneDownload = 40;
    // The number is a priority and the lower one is fetched first, so "early" goes before "late".
    // The background download leaves "first" out.
    const std::vector<BundleRecord> records{{"base"},
                                            {"late", BundleType::OnDemand, 2},
                                            {"early", BundleType::OnDemand, 1},
                                            {"first", BundleType::FirstLaunch}};
    test::TempDir folder;
    Ref<LocalAssetDelivery> store;
    int64_t size = 0;
    int completions = 0;
};

TEST_F(Content, StartUpLoadsWhatIsOnTheDevice) {
    store->Retrieve("late", {});
    RunTaskFrames(OneDownload);
    // Init runs again now that "late" is on the device. Its remaining size is then 0, while
    // "early" still needs all of its bytes.
    AssetManager::Init();
    EXPECT_EQ(BundleLoader::GetDownloadSize("late"), 0);
    EXPECT_EQ(BundleLoader::GetDownloadSize("early"), size);

    std::vector<float> progress;
    AssetManager::OnLoadAssetBundleProgess.Add([&](float value) { progress.push_back(value); });
    const Task<> loading = AssetManager::LoadLocalAssetBundles();
    RunTaskFrames(5);
    EXPECT_TRUE(loading.IsCompleted());
    EXPECT_THAT(Loaded(), ElementsAre("base", "late"));
    // Progress is told before each bundle as the share already loaded: 0/2, then 1/2. No final 1
    // is sent.
    EXPECT_THAT(progress, ElementsAre(0, 0.5f));
}

TEST_F(Content, SizeQueriesShareFiveRetriesAndThenGuess) {
    const auto silent = MakeRef<SilentStore>();
    BundleLoader::Configure(records, silent);
    EXPECT_TRUE(AssetManager::Init().Result());
    // "late" is asked once and retried five times, which uses up the retries for all, so the other
    // two get a single query each.
    EXPECT_EQ(silent->Queries, (std::map<std::string, int>{{"late", 6}, {"early", 1}, {"first", 1}}));
    EXPECT_EQ(BundleLoader::GetDownloadSize("late"), 10);
}

TEST_F(Content, AnUnreadableOrUnknownBundleFailsItsJob) {
    // The archive is spoilt after Init, so the failure shows up only when the job loads it.
    Files::Write(folder / "content/base.zip", "not a zip");
    const test::LogCapture log;
    const auto job = AssetManager::LoadAssetBundle("base");
    std::string events;
    // Handlers are added before Start so that no event can be missed.
    job->OnLoadComplete.Add([&] { events += "complete"; });
    job->OnLoadFailed.Add([&](const std::string& error) { events += error; });
    job->Start();
    RunTaskFrames(2);
    EXPECT_EQ(events, "Bundle: base load failed");
    EXPECT_THAT(log.Text(), HasSubstr("base.zip"));
    EXPECT_FALSE(BundleLoader::IsBusy());
    // A failed job is not handed out again: the next request gets a new one.
    EXPECT_NE(BundleLoader::LoadBundle("base"), job);

    const auto unknown = AssetManager::LoadAssetBundle("moon");
    // An unknown name fails at once, without Start or a frame, so the error is read from the job
    // and not from an event.
    EXPECT_TRUE(unknown->IsDone);
    EXPECT_EQ(unknown->Error, "Bundle: moon load failed");
}

TEST_F(Content, TheBackgroundDownloadGoesByPriorityAndNeverCountsBackwards) {
    AssetManager::StartBackgroundDownload();
    // Only the two OnDemand bundles count towards the total.
    EXPECT_EQ(AssetManager::BackgroundDownload_TotalSize, 2 * size);
    double shown = 0;
    for (int frame = 1; frame <= 2 * OneDownload; ++frame) {
        RunTaskFrames();
        // This adds the bytes of finished bundles to the share of the current one. The sum must
        // not drop or jump when a bundle passes from the second term to the first.
        const double now =
            AssetManager::BackgroundDownload_DownloadedSize +
            AssetManager::BackgroundDownload_ActualProgress() * AssetManager::BackgroundDownload_ActualSize;
        // A step of at most a twentieth of a bundle means that a download spreads over twenty
        // frames or more.
        EXPECT_THAT(now - shown, testing::AllOf(testing::Ge(0), testing::Le(size / 20))) << frame;
        shown = now;
        if (frame == OneDownload) EXPECT_THAT(Loaded(), ElementsAre("early"));
    }
    EXPECT_EQ(shown, 2 * size);
    EXPECT_THAT(Loaded(), ElementsAre("late", "early"));
    EXPECT_TRUE(AssetManager::BackgroundDownload_IsCompleted);
    EXPECT_EQ(completions, 1);
}

TEST_F(Content, AskingForTheBundleUnderWayJoinsItsJob) {
    AssetManager::StartBackgroundDownload();
    RunTaskFrames(10);
    const auto job = AssetManager::LoadAssetBundle("early");
    int arrivals = 0;
    job->OnLoadComplete.Add([&] { ++arrivals; });
    EXPECT_GT(job->Progress, 0);
    // Start on a job that is already running must not lead to a second round of events.
    job->Start();
    RunTaskFrames(2 * OneDownload);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Content, AForegroundDownloadStopsTheChainAndCountsWhenItResumes) {
    AssetManager::StartBackgroundDownload();
    // Both downloads are in after the time of one, so they overlap. The chain stops there,
    // however, and completion is not reported until it is resumed.
    AssetManager::LoadAssetBundle("late")->Start();
    RunTaskFrames(OneDownload);
    EXPECT_THAT(Loaded(), ElementsAre("late", "early"));
    EXPECT_EQ(completions, 0);

    AssetManager::ResumeBackgroundDownload();
    // No frame runs in between: with nothing left to fetch, resuming completes at once and counts
    // both bundles, even the one that came through the foreground job.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(AssetManager::BackgroundDownload_DownloadedSize, 2 * size);
}

TEST_F(Content, TheBackgroundDownloadRestsOnMobileDataAndAfterAFailure) {
    Network::SetReachability(NetworkReachability::CarrierData);
    AssetManager::CheckWifiState();
    AssetManager::StartBackgroundDownload();
    // On mobile data StartBackgroundDownload starts nothing, but ResumeBackgroundDownload below
    // goes ahead on the same connection.
    EXPECT_FALSE(BundleLoader::IsBusy());

    store->IsFailing = true;
    AssetManager::ResumeBackgroundDownload();
    RunTaskFrames(5);
    store->IsFailing = false;
    // The store works again, yet nothing loads: after a failure the chain waits for another resume
    // and does not retry by itself.
    RunTaskFrames(OneDownload);
    EXPECT_THAT(Loaded(), ElementsAre());

    AssetManager::ResumeBackgroundDownload();
    RunTaskFrames(2 * OneDownload);
    EXPECT_EQ(completions, 1);
}

TEST_F(Content, LoadsAssetsAndThePartsInsideThem) {
    AssetManager::LoadLocalAssetBundles();
    RunTaskFrames(2);
    EXPECT_EQ(AssetManager::LoadAsset<Note>({"", "note", "b/note.txt", "base"})->Text, "b");
    // No bundle is named, so the path counts from behind Resources/ and takes the extension of the
    // asset type, which leads to UI/buttons.txt in the built-in archive.
    EXPECT_EQ(AssetManager::LoadAsset<Note>({"", "play", "Assets/Art/Resources/UI/buttons.png"})->Text,
              "built in play");
    EXPECT_EQ(AssetManager::LoadAsset<Wheel>({"", "Car", "Car.xml", "base"})->Spokes, 5);
    // A name other than the file's picks the object of that name inside the template.
    EXPECT_EQ(AssetManager::LoadAsset<Wheel>({"", "Spare", "Car.xml", "base"})->Spokes, 3);
    EXPECT_EQ(AssetManager::LoadAsset<SceneObject>({"", "Car", "Car.xml", "base"})->ChildCount(), 1);
}

TEST_F(Content, AnAssetThatCannotBeHadIsLoggedAndGivesNone) {
    AssetManager::LoadLocalAssetBundles();
    RunTaskFrames(2);
    // In turn: a bundle that is not loaded, a file that does not suit the type, a name absent from
    // the template, XML that does not parse (reported with file and line), and a path outside
    // Resources/ with no bundle.
    for (const auto& [asset, error] : {std::pair{AssetData{"", "Car", "Car.xml", "late"}, "'late' is not loaded"},
                                       {{"", "note", "a/note.txt", "base"}, "no such"},
                                       {{"", "Roof", "Car.xml", "base"}, "no such"},
                                       {{"", "Broken", "Broken.xml", "base"}, "Broken.xml:1"},
                                       {{"", "Car", "Car.xml"}, "Resources/"}}) {
        // A fresh capture for each case keeps an earlier message from satisfying a later check.
        const test::LogCapture log;
        EXPECT_FALSE(AssetManager::LoadAsset<Wheel>(asset));
        EXPECT_THAT(log.Text(), HasSubstr(error));
    }
    const test::LogCapture log;
    // An empty request is no error: it gives none and logs nothing.
    EXPECT_FALSE(AssetManager::LoadAsset<Wheel>({}));
    EXPECT_EQ(log.Text(), "");
}

}  // namespace
}  // namespace vx
