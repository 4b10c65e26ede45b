#include "standins/shared/StandInDialog.h"

#include <cmath>

#include "base/Clock.h"
#include "base/Scheduler.h"
#include "base/Text.h"
#include "engine/assets/Bundle.h"
#include "engine/gui/Canvas.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

namespace vx {

VX_COMPONENT(StandInDialog);

Ref<StandInDialog> StandInDialog::Open(std::string_view templateName) {
    return Instantiate(Assets::Load<Template>(templateName), Canvas::Instance()->Root())->GetComponent<StandInDialog>();
}

void StandInDialog::OnWake() {
    btnCancel->Click = {this, [this] { Decide(false); }};
    if (btnAccept) btnAccept->Click = {this, [this] { Decide(true); }};
    if (!message) return;
    btnAccept->Disable();
    message->OnChanged.Add({this, [this] { btnAccept->Enable(!Message().empty()); }});
    message->OnSubmit.Add({this, [this] {
                               if (!Message().empty()) Decide(true);
                           }});
    message->Focus();
}

void StandInDialog::OnUpdate(float) {
    if (Input::WasKeyReleased(Key::Escape)) Decide(false);
    if (seconds > 0) CountDown();
}

void StandInDialog::CountDown() {
    elapsed += Clock::UnscaledDeltaTime();
    if (elapsed >= seconds) return Decide(true);
    txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds - elapsed))));
    progress->SetFillAmount(elapsed / seconds);
}

void StandInDialog::Decide(bool accepted) {
    if (isAccepted) return;
    isAccepted = accepted;
    Owner()->Destroy();
}

Task<bool> StandInDialog::Answer() {
    while (IsAlive()) co_await NextFrame();
    co_return isAccepted.value_or(false);
}

void StandInDialog::SetDetails(std::vector<std::string> values) {
    txtDetail->SetArguments(std::move(values));
}

std::string StandInDialog::Message() const {
    return std::string(text::Trim(message->GetText()));
}

}  // namespace vx
