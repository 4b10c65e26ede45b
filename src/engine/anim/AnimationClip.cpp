/*
 * Reads key lists from text, samples them at a given time and works out how long a clip lasts.
 * Parsing refuses keys that go back in time, and both the search in At and EndTime depend on that
 * order.
 */
#include "engine/anim/AnimationClip.h"

#include "base/Text.h"
#include "engine/scene/ParseValue.h"

namespace vx {

template <class T>
T Keys<T>::At(float time) const {
    // Finds the first key strictly later than the time, so a key counts from its exact moment, and
    // of several at one time the last wins.
    const auto next = std::ranges::upper_bound(List, time, {}, &Key::Time);
    if (next == List.begin()) return next->Value;
    const Key& last = *std::prev(next);
    if constexpr (!std::same_as<T, bool>) {
        // With "0: 0.4; 0.3: 1", time 0.15 is halfway and gives 0.7. A bool cannot be blended and
        // keeps the earlier key's value.
        if (next != List.end())
            return LerpUnclamped(last.Value, next->Value,
                                 Eased(next->Easing, InverseLerp(last.Time, next->Time, time)));
    }
    return last.Value;
}

template <class T>
bool ParseValue(std::string_view text, Keys<T>& keys) {
    keys.List.clear();
    for (const std::string_view piece : SplitTrimmed(text, ';')) {
        const auto halves = SplitTrimmed(piece, ':');
        typename Keys<T>::Key key;
        // EndTime is 0 while the list is empty, so a negative first time is refused too.
        if (halves.size() != 2 || !ParseValue(halves[0], key.Time) || key.Time < keys.EndTime()) return false;
        std::string_view value = halves[1];
        const size_t space = value.rfind(' ');
        // A last word that names no easing stays part of the value, which may itself contain
        // spaces.
        if (const auto ease = space != value.npos ? EnumFromName<Ease>(value.substr(space + 1)) : std::nullopt) {
            key.Easing = *ease;
            value = text::Trim(value.substr(0, space));
        }
        if (!ParseValue(value, key.Value)) return false;
        keys.List.push_back(key);
    }
    return true;
}

template struct Keys<bool>;
template struct Keys<float>;
template struct Keys<Vec3>;
template struct Keys<Color>;
template bool ParseValue(std::string_view, Keys<bool>&);
template bool ParseValue(std::string_view, Keys<float>&);
template bool ParseValue(std::string_view, Keys<Vec3>&);
template bool ParseValue(std::string_view, Keys<Color>&);

float AnimationClip::Length() const {
    float end = length;
    for (const ClipEvent& event : events) end = std::max(end, event.time);
    for (const ClipTrack& track : tracks) {
        end = std::max({end, track.position.EndTime(), track.offset.EndTime(), track.rotation.EndTime(),
                        track.scale.EndTime(), track.color.EndTime(), track.alpha.EndTime(), track.active.EndTime()});
    }
    return end;
}

}  // namespace vx
