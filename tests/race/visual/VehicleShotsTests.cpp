/*
 * Checks the car pictures of VehicleShots: what their pixels hold, which cars are drawn at a
 * log-in, and which server answers cause a new drawing. The fixture listens to ShotTaken and
 * records the types in drawn, so tests can tell a kept picture from a new one. LogIn and Answer
 * start the asynchronous work, and Finish steps the loop until it is complete.
 */
#include "race/visual/VehicleShots.h"

#include "engine/render/Texture.h"
#include "engine/scene/Loop.h"
#include "player/UserManager.h"
#include "race/autopilot/StandaloneRace.h"
#include "server/ServerManager.h"
#include "tests/support/TestSupport.h"

namespace vx {
namespace {

class CarPictures : public testing::Test {
protected:
    void SetUp() override {
        LoadRaceContent();
        shots = VehicleShots::Instance();
        shots->ShotTaken.Add([this](VehicleType type, const Ref<Texture>&) { drawn.push_back(type); });
    }
    void TearDown() override { Loop::Shutdown(); }

    void LogIn(int64_t userId, std::initializer_list<VehicleType> owned) {
        UserManager::Instance()->Init();
        UserManager::Me()->UserSaveData->Id = userId;
        for (VehicleType type : owned) UserManager::Me()->GetVehicle(type)->RankIdx = 1;
        // Cleared just before the shots start, so drawn holds what this log-in draws and nothing
        // from earlier ones.
        drawn.clear();
        Finish(shots->StartCarShots());
    }

    void Answer(ServerCmd cmd, std::optional<VehicleType> changed) {
        const auto response = MakeRef<ServerResponse>(ServerResponse{.cmd = cmd, .userID = UserManager::Me()->Id()});
        // Without a changed car the answer carries only its command, which lets a test separate
        // the two conditions for a redraw.
        if (changed)
            response->DatabaseChanges->AddChange(DbTables::Vehicles,
                                                 std::vector{UserManager::Me()->GetVehicle(*changed)->ToRow()});
        Finish(ServerManager::Instance()->OnDatabaseChanged.RaiseAsync(response));
    }

    static void Finish(Task<> task) {
        while (!task.IsCompleted()) Loop::Step();
        task.Result();
    }

    Ref<VehicleShots> shots;
    std::vector<VehicleType> drawn;
};

TEST_F(CarPictures, ShowTheCarInItsPaintOnATransparentGround) {
    const Bitmap picture = shots->GetCarTexture(VehicleSaveData(0, VehicleType::Car_020))->ReadPixels();
    int solid = 0;
    int red = 0;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const uint8_t* pixel = picture.At(x, y);
            solid += pixel[3] == 255;
            // Red has to exceed twice the green by 40: with green at 50, only a red above 140
            // counts.
            red += pixel[3] == 255 && pixel[0] > 2 * pixel[1] + 40;
        }
        // The outermost columns must be fully transparent, which also shows that the car is not
        // cut off at the sides.
        EXPECT_EQ(picture.At(0, y)[3] + picture.At(picture.Width - 1, y)[3], 0) << "row " << y;
    }
    // At least an eighth of 256 x 256, so more than 8192 pixels, must be opaque.
    EXPECT_GT(solid, 256 * 256 / 8);
    EXPECT_GT(red, solid / 4);
    // Asking for a single texture does not fill the icon of that type.
    EXPECT_FALSE(shots->GetVehicleIcon(VehicleType::Car_020));
}

TEST_F(CarPictures, AreKeptOverARestartButNotForAnotherPlayer) {
    LogIn(1, {VehicleType::Car_007, VehicleType::Car_002});
    // The drawing follows the order of the types, not the order in which the cars were named.
    EXPECT_THAT(drawn, testing::ElementsAre(VehicleType::Car_002, VehicleType::Car_007));
    // Car_007 is kept from the first log-in, so only the newly owned car is drawn.
    LogIn(1, {VehicleType::Car_007, VehicleType::Car_009});
    EXPECT_THAT(drawn, testing::ElementsAre(VehicleType::Car_009));
    LogIn(2, {VehicleType::Car_007});
    EXPECT_THAT(drawn, testing::ElementsAre(VehicleType::Car_007));
    EXPECT_FALSE(shots->GetVehicleIcon(VehicleType::Car_002));
}

TEST_F(CarPictures, AreRedrawnOnlyForAnItemAnswerThatNamesTheCar) {
    LogIn(1, {VehicleType::Car_007});
    const Ref<Texture> before = shots->GetVehicleIcon(VehicleType::Car_007);
    Answer(ServerCmd::user_startGame, VehicleType::Car_007);
    Answer(ServerCmd::user_equipVehicleItem, std::nullopt);
    EXPECT_EQ(shots->GetVehicleIcon(VehicleType::Car_007), before);
    Answer(ServerCmd::user_buyVehicleItem, VehicleType::Car_007);
    EXPECT_NE(shots->GetVehicleIcon(VehicleType::Car_007), before);
    // One drawing came from the log-in and one from the purchase; the two answers before it added
    // none.
    EXPECT_EQ(drawn.size(), 2u);
}

}  // namespace
}  // namespace vx
