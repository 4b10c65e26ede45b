/// A window of a simulated service. Like a window of another program it lies above the whole game, input blocker
/// included, and is no part of the panel stack.
#pragma once

#include "engine/gui/widgets/TextEntry.h"
#include "ui/widgets/UIButton.h"

namespace vx {

class StandInDialog : public Component {
public:
    /// From a template of content/panels/standins.
    static Ref<StandInDialog> Open(std::string_view templateName);

    /// Ends when the dialog has closed; true when it was accepted. Escape cancels.
    Task<bool> Answer();
    /// Fills the placeholders of its text "txtDetail".
    void SetDetails(std::vector<std::string> values);
    /// What the player has typed, without white space around it.
    std::string Message() const;

    void OnWake() override;
    void OnUpdate(float deltaTime) override;

private:
    void Decide(bool accepted);
    void CountDown();

    /// Above 0, it counts these down and then accepts by itself.
    float seconds = 0;
    Ref<UIButton> btnCancel;
    OptionalRef<UIButton> btnAccept;
    OptionalRef<Text> txtDetail, txtCountdown;
    OptionalRef<Plate> progress;
    /// A dialog that has one cannot be accepted while it is blank.
    OptionalRef<TextEntry> message;

    float elapsed = 0;
    std::optional<bool> isAccepted;

    BOOST_DESCRIBE_CLASS(StandInDialog, (Component), (), (),
                         (seconds, btnCancel, btnAccept, txtDetail, txtCountdown, progress, message))
};

}  // namespace vx
