#include "tools/bake/recordings/DriverDraw.h"

#include <algorithm>
#include <cmath>

#include "race/autopilot/Autopilot.h"
#include "tools/bake/recordings/Lane.h"

namespace vx::bake::recordings {
namespace {

/// A driver drawn for a gap paces itself to a time in it, and its skill, attention and power are drawn this share of
/// the way from its quicker neighbour's towards that time, since it slows down further than it speeds up.
constexpr float DrawnShare = 0.5f;
/// Between these shares of the way, a driver drawn again parts from its first race: at the first of them at a gap's
/// first tries, and ever later as the gap resists, until the last at `MostTries`.
constexpr float EarliestAgain = 0.3f;
constexpr float LatestAgain = 0.95f;
/// A newcomer, whose crashes come unevenly, finishes a little sooner than its pace so far tells: it aims that much
/// later.
constexpr float NewcomersLateAim = 1.025f;

/// The skill of a newcomer whose time would lie at `time` by the runs of newcomers so far, if they tell.
std::optional<float> NewcomerSkillFor(const std::vector<Run>& runs, double time) {
    // A straight line through the logarithms of their times by their skills.
    double count = 0, skills = 0, logs = 0, skillSquares = 0, products = 0;
    for (const Run& run : runs) {
        if (!run.By.Skill || *run.By.Skill > SlowestPace) continue;
        const double skill = *run.By.Skill, log = std::log(Seconds(run));
        count += 1;
        skills += skill;
        logs += log;
        skillSquares += skill * skill;
        products += skill * log;
    }
    const double spread = skillSquares - skills * skills / count;
    if (count < 3 || spread < 1e-6) return std::nullopt;
    const double slope = (products - skills * logs / count) / spread;
    if (slope >= 0) return std::nullopt;
    return static_cast<float>(skills / count + (std::log(time) - logs / count) / slope);
}

}  // namespace

Driver DriverDraw::Between(const std::vector<Run>& runs, const Run& quicker, const Run& slower, int tries) {
    const auto draw = [&](float a, float b) { return std::lerp(a, b, static_cast<float>(random.NextDouble())); };
    const float aimedShare = tries == 0 ? 0.5f : draw(0.25f, 0.75f);
    const double aim = std::exp(std::lerp(std::log(Seconds(quicker)), std::log(Seconds(slower)), aimedShare));
    const auto aimOf = [&](const Driver& driver) {
        return static_cast<float>(aim) * (*driver.Skill < Autopilot::NewcomerSkill ? NewcomersLateAim : 1);
    };
    if (tries % 2 == 1 && quicker.By.Skill) {
        // Every other try, the quicker neighbour's driver again, who drives as it did up to a share of the way,
        // with the same luck in the traffic, and paces itself to the time from there: the less is left to chance,
        // the likelier it lands where it aims, and the more often a gap has resisted, the later it parts.
        Driver again = quicker.By;
        const float resisted = std::min(static_cast<float>(tries) / MostTries, 1.0f);
        const float from = draw(std::lerp(EarliestAgain, LatestAgain, resisted), LatestAgain);
        std::erase_if(again.Aims, [&](const Pacing& pacing) { return pacing.From >= from; });
        again.Aims.push_back({from, aimOf(again)});
        again.ClosesGap = true;
        return again;
    }
    const float share = aimedShare * DrawnShare;
    // The car at full throttle counts as a newcomer who notices nothing.
    const auto skill = [](const Run& run) { return run.By.Skill.value_or(0); };
    const auto attention = [](const Run& run) { return run.By.Skill ? run.By.Attention : 0; };
    Driver between{.Skill = std::lerp(skill(quicker), skill(slower), share),
                   .Attention = std::lerp(attention(quicker), attention(slower), share),
                   .Lapses = ++lapses,
                   .ClosesGap = true,
                   .Aims = {{0, static_cast<float>(aim)}}};
    if (*between.Skill < Autopilot::NewcomerSkill) {
        // Down to where the newcomers who notice all the traffic end, and past them towards the car at full
        // throttle by noticing less.
        const auto read = NewcomerSkillFor(runs, aim);
        if (read && *read > 0 && attention(quicker) >= 1) {
            between.Skill = *read + draw(-0.03f, 0.03f);
            between.Attention = 1;
        }
        between.Skill = std::clamp(*between.Skill, 0.0f, Autopilot::NewcomerSkill - 0.01f);
        // Near the neighbours' power, among the humblest cars, at any level.
        const auto [lowest, highest] = std::minmax(PowerOf(quicker), PowerOf(slower));
        const float wanted = std::exp(draw(std::log(lowest / 2), std::log(highest * 2)));
        between.Car = cars.NearestPower(wanted, 0, cars.FirstOfNewest()).first;
        between.StatLevel = random.Next(0, ArenaCars::MostStatLevel + 1);
        between.Aims.back().Aim = aimOf(between);
        return between;
    }
    // A practised driver's time follows its power: the first try keeps the lapses of the quicker neighbour, so
    // that it differs from it in power alone, and later ones are drawn across a wider span of power.
    const float widening = tries < 2 ? 1 : 1.3f;
    const float quickest = PowerOf(quicker) * widening, slowest = PowerOf(slower) / widening;
    const float wanted = std::exp(std::lerp(std::log(quickest), std::log(slowest), share));
    std::tie(between.Car, between.StatLevel) = cars.NearestPower(wanted, 0, cars.Count() - 1);
    if (tries == 0) between.Lapses = quicker.By.Lapses;
    return between;
}

}  // namespace vx::bake::recordings
