/// Which tutorials run, and in what order.
#pragma once

#include "data/IData.h"
#include "data/client/TutorialType.h"
#include "data/texts/LocalizableData.h"

namespace vx {

struct TutorialData : IData<TutorialData, TutorialType>, LocalizableData {
    TutorialType Type = TutorialType::None;
    bool NeedBubble = false;
    int32_t Priority = 0;  ///< Lower runs first.
    bool Enabled = true;
    bool AutoCompleteIfConditionsDoesntMatch = false;
    bool NeedToSaveDatabase = false;  ///< Its completion is sent to the server.

    int32_t GetPriority() const { return Priority; }
};
BOOST_DESCRIBE_STRUCT(TutorialData, (LocalizableData),
                      (Type, NeedBubble, Priority, Enabled, AutoCompleteIfConditionsDoesntMatch, NeedToSaveDatabase))

}  // namespace vx
