/*
 * Moves clips towards goals for position, rotation and alpha. start records the present values and
 * takes over properties from the clip's older tweens; step then sets each running tween from those
 * values and the time gone by, and drops the finished ones. The clip is held weakly, so a tween
 * doesn't keep it alive.
 */
#include "clip/tweens.h"

#include <algorithm>
#include <cmath>

#include "clip/clip.h"

namespace harlowmere {
namespace {

struct Property {
    std::optional<double> Tween::*goal;
    double (Clip::*get)() const;
    void (Clip::*set)(double);
};

// The values in `from` follow this order, so both are read with one index.
constexpr std::array<Property, 4> properties{{
    {&Tween::x, &Clip::x, &Clip::setX},
    {&Tween::y, &Clip::y, &Clip::setY},
    {&Tween::rotation, &Clip::rotation, &Clip::setRotation},
    {&Tween::alpha, &Clip::alpha, &Clip::setAlpha},
}};

bool movesNothing(const Tween& tween) {
    return std::ranges::none_of(properties, [&](const Property& p) { return (tween.*p.goal).has_value(); });
}

void apply(Clip& clip, const Tween& tween, const std::array<double, 4>& from, double progress) {
    // Fast at first, then slowing: half the time covers 0.75 of the way.
    const double eased = 1 - (1 - progress) * (1 - progress);
    for (std::size_t i = 0; i < properties.size(); ++i) {
        // lerp is exact at 1, so a finished tween rests on its goal.
        if (const auto goal = tween.*properties[i].goal)
            (clip.*properties[i].set)(std::lerp(from[i], *goal, eased));
    }
}

}  // namespace

void Tweens::start(Clip& clip, Tween tween, Duration now) {
    for (Running& other : running_) {
        if (other.clip.lock().get() != &clip) continue;
        for (const Property& property : properties) {
            if (tween.*property.goal) (other.tween.*property.goal).reset();
        }
    }
    // If an older tween moves x alone and the new one names x, the older has nothing left and goes
    // without its onComplete. Had it moved y too, it would carry on with y.
    std::erase_if(running_, [](const Running& other) { return movesNothing(other.tween); });

    std::array<double, 4> from{};
    std::ranges::transform(properties, from.begin(), [&](const Property& p) { return (clip.*p.get)(); });
    // Only tweens with a positive time are stored, so step never divides by zero. The others are
    // placed and completed before start returns.
    if (tween.time > Duration::zero()) {
        running_.push_back({clip.weak_from_this(), std::move(tween), now, from});
        return;
    }
    apply(clip, tween, from, 1);
    if (tween.onComplete) tween.onComplete();
}

void Tweens::step(Duration now) {
    std::vector<Task> completions;
    std::erase_if(running_, [&](const Running& running) {
        const auto clip = running.clip.lock();
        if (!clip || !clip->onDisplay()) return true;
        const double progress = std::min(1.0, 1.0 * (now - running.start) / running.tween.time);
        apply(*clip, running.tween, running.from, progress);
        if (progress < 1) return false;
        // Copied out, because the tween is erased before its completion runs.
        if (running.tween.onComplete) completions.push_back(running.tween.onComplete);
        return true;
    });
    // Only now, because a completion may start another tween.
    for (const Task& complete : completions) complete();
}

}  // namespace harlowmere
