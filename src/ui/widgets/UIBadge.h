/// The counter on the corner of a button.
#pragma once

#include "ui/Extensions.h"

namespace vx {

class UIBadge : public Component {
public:
    void SetText(std::string count) {
        if (text) text->SetText(std::move(count));
    }
    void Enable(bool show = true) { Extensions::SetActiveFast(Owner(), show); }
    void Disable() { Enable(false); }

private:
    OptionalRef<Text> text;

    BOOST_DESCRIBE_CLASS(UIBadge, (Component), (), (), (text))
};

}  // namespace vx
