/*
 * Each test publishes a small zip into a store folder, fetches it into a player folder and checks
 * what is left on disk. Both folders lie in one temporary folder that lasts for the test.
 * StartGame makes a new delivery object on the same two folders, which is how a test plays a later
 * start of the game that finds an earlier download.
 */
#include "standins/delivery/LocalAssetDelivery.h"
#include "tests/support/TestSupport.h"
#include "tests/support/bundles/TestBundles.h"

namespace vx {
namespace {

class Delivery : public testing::Test {
protected:
    void SetUp() override { Publish("first edition"); }
    void Publish(const std::string& text) { test::WriteZip(folder / "store/car.zip", {{"note.txt", text}}); }
    Ref<LocalAssetDelivery> StartGame() { return MakeRef<LocalAssetDelivery>(folder / "store", folder / "player"); }

    // Gives the text inside the bundle, or "failed" when the task ends with a null result, so one
    // comparison covers both outcomes.
    static std::string Fetch(const Ref<LocalAssetDelivery>& delivery, const std::string& name = "car") {
        const auto retrieval = delivery->Retrieve(name, {});
        test::RunTaskFrames(2);
        return retrieval.Result() ? retrieval.Result()->Read("note.txt") : "failed";
    }

    test::TempDir folder;
};

TEST_F(Delivery, AStaleOrDamagedCopyIsDownloadedAgain) {
    EXPECT_FALSE(StartGame()->IsDownloaded("car"));
    EXPECT_EQ(Fetch(StartGame()), "first edition");
    EXPECT_TRUE(StartGame()->IsDownloaded("car"));

    // Both texts have 13 characters and WriteZip stores them uncompressed, so the size of the zip
    // cannot tell the two editions apart.
    Publish("other edition");
    EXPECT_FALSE(StartGame()->IsDownloaded("car"));
    EXPECT_EQ(Fetch(StartGame()), "other edition");

    Files::Write(folder / "player/car.zip", "junk");
    EXPECT_EQ(Fetch(StartGame()), "other edition");
}

TEST_F(Delivery, ADownloadThatBreaksOffLeavesNothingBehind) {
    const auto delivery = StartGame();
    // At a rate of the whole bundle per second the download lasts 60 frames, so 30 frames bring it
    // to one half.
    delivery->BytesPerSecond = static_cast<double>(delivery->QueryDownloadSize("car").Result().value());
    float progress = 0;
    const auto retrieval = delivery->Retrieve("car", [&](float value) { progress = value; });
    test::RunTaskFrames(30);
    EXPECT_NEAR(progress, 0.5f, 0.01f);

    delivery->IsFailing = true;
    test::RunTaskFrames();
    EXPECT_TRUE(retrieval.IsCompleted());
    EXPECT_FALSE(retrieval.Result());
    EXPECT_FALSE(delivery->QueryDownloadSize("car").Result());
    // The folder itself has to exist here, as is_empty throws for a missing path.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "player"));
}

TEST_F(Delivery, FailsForAnUnknownBundleOrAFolderThatCannotBeWritten) {
    EXPECT_EQ(Fetch(StartGame(), "moon"), "failed");
    Files::Write(folder / "player", "a file in the folder's place");
    EXPECT_EQ(Fetch(StartGame()), "failed");
}

}  // namespace
}  // namespace vx
