/// One of the six parts of a race. The race loop calls them all, always in the same order.
#pragma once

#include "base/Object.h"
#include "race/GameState.h"

namespace vx {

struct GameLogicData;

class IGameLogicModule : public Object {
public:
    /// The record outlives the module.
    virtual void Init(GameLogicData& data) = 0;
    virtual void OnGameStateChanged(GameState /*state*/) {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void Destroy() {}
};

}  // namespace vx
