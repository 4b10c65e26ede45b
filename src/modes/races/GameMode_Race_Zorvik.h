/// The head-to-head race: the player against up to three recorded runs, on the road and in the traffic that they had.
/// The player's own run goes to the server for others to race.
#pragma once

#include "modes/races/GameMode_Race.h"

namespace vx {

/// Parameters: the arena's record, and whether a video paid the entry.
class GameMode_Race_Zorvik : public GameMode_Race {
public:
    vx::GameModeType GameModeType() const override { return vx::GameModeType::Zorvik; }

    /// Seconds as the server counts them, cut off; what is no such time counts as the longest.
    static int64_t ToServerTime(float seconds);

protected:
    void InitParams(const ParamList& parameters) final;
    Task<Ref<ServerResponse>> RunStartGameCommand() final;
    /// An end without a time and without a run.
    Task<bool> HandBackStart() override;
    void CreatePlaybackDatas() final;
    Task<Ref<ServerResponse>> RunEndGameCommand() final;
    Task<> ShowResults(Ref<ServerResponse> response, bool isCleared) final;

private:
    Task<> SaveCameraMode();
    CmdParams DescribeRun(const VehicleResult& result, int32_t trophies) const;
    void NoteFirstWin() const;

    bool isVideoStart = false;
};

/// The same race under another name.
class GameMode_Drag final : public GameMode_Race_Zorvik {
public:
    vx::GameModeType GameModeType() const override { return vx::GameModeType::Drag; }
};

}  // namespace vx
