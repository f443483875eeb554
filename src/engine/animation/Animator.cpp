/*
 * Plays a rig's clips and turns them into poses for a puppet. The ways to start a state meet in
 * enter(), which remembers the present pose to fade from. Once a frame, Animator::Clock calls
 * advance(), which moves the time, raises events and loops, follows on or holds at the end. Bones
 * are worked out later: pose() samples the clip when the frame is drawn or a bone is asked for,
 * and isStale_ keeps that to once for each change.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Puppet.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace engine {

/// Moves the live animators on, once a frame, and poses them when they are drawn.
class Animator::Clock final : public System {
 public:
  // A living animator is in this list exactly while its isClocked_ is true, which keeps
  // whenEnabled() from adding it twice.
  std::vector<Ref<Animator>> animators;

  void animate(float seconds) override {
    std::erase_if(animators, [](Ref<Animator> animator) {
      // The flag falls as the animator leaves the list, so enabling it later adds it again. One
      // switched off and on between two frames simply stays.
      if (animator) animator->isClocked_ = animator->isLive();
      return !animator || !animator->isClocked_;
    });
    // By index, because a listener to an event may enable more.
    for (std::size_t i = 0; i < animators.size(); ++i) {
      // Tested again, because a listener called earlier in this loop may have disabled or
      // destroyed this one.
      if (animators[i] && animators[i]->isLive()) animators[i]->advance(seconds);
    }
  }

  void beforeDraw() override {
    for (const Ref<Animator> animator : animators) {
      if (animator && animator->isLive()) animator->pose();
    }
  }
};

// Only a reference to the rig is kept, so the rig must outlive the animator.
Animator::Animator(Rig& rig, std::unique_ptr<Puppet> puppet)
    : rig_(rig), puppet_(std::move(puppet)), pose_(rig.rest), fadeFrom_(rig.rest) {}

// Defined here because the unique_ptr needs the complete Puppet to delete it, and the header only
// declares that class.
Animator::~Animator() = default;

std::span<AnimationClip> Animator::clips() const { return rig_.clips; }

void Animator::crossFade(std::string_view state, float normalizedDuration) {
  const int index = findState(state);
  if (index != noIndex) enter(index, normalizedDuration * rig_.clips[index].length);
}

Animator::TrackEntry& Animator::setAnimation(int track, std::string_view state, bool loop) {
  if (track != 0) throw std::out_of_range(fmt::format("an animator has no track {}", track));
  if (const int index = findState(state); index != noIndex) {
    enter(index, 0);
    // Must follow enter(), which clears the override.
    loopOverride_ = loop;
  }
  // After an unknown state this is still the entry of what was playing, so a mix set on it applies
  // there.
  return entry_;
}

std::string_view Animator::currentState() const {
  return state_ == noIndex ? std::string_view() : rig_.clips[state_].name;
}

void Animator::setBool(std::string_view parameter, bool value) {
  if (!value) {
    parameters_.erase(std::string(parameter));
    return;
  }
  parameters_.emplace(parameter);
  // Searches without findState(), since a parameter without a state is normal and deserves no
  // warning. Setting a parameter that is already true starts its state again.
  if (const int state = indexByName(rig_.clips, parameter); state != noIndex) {
    enter(state, 0);
    // Drops even the motion's own lead-in, which enter() would otherwise apply.
    entry_.mixDuration = 0;
  }
}

void Animator::pose() {
  if (!isStale_ || !isEnabled()) return;
  isStale_ = false;
  sample();
  puppet_->show(pose_, Time::now());
}

ObjectRef Animator::bone(Bone bone) {
  // In the order of Bone, so LeftFoot finds "farFoot" and RightFoot finds "nearFoot".
  constexpr std::array<std::string_view, 4> names{"hips", "head", "farFoot", "nearFoot"};
  return this->bone(names.at(static_cast<std::size_t>(bone)));
}

ObjectRef Animator::bone(std::string_view name) {
  // Without this the bone could still stand where an earlier frame left it.
  pose();
  const int index = indexByName(rig_.bones, name);
  return index == noIndex ? nullptr : puppet_->bone(index);
}

ObjectRef Animator::slot(std::string_view name) const {
  const int index = indexByName(rig_.pieces, name);
  return index == noIndex ? nullptr : puppet_->slot(index);
}

Vec3 Animator::point(std::string_view name) const {
  const auto found = rig_.points.find(name);
  if (found == rig_.points.end()) {
    throw AssetError(fmt::format("animation/{}.json: points.{}: is missing", rig_.name, name));
  }
  return puppet_->toLocal(found->second);
}

void Animator::whenEnabled() {
  if (!std::exchange(isClocked_, true)) service<Clock>().animators.emplace_back(this);
  isStale_ = true;
  // Without a start state, the animator goes on from the state and time it had.
  if (rig_.start == noIndex) return;
  // With no state to come from, enter() skips the lead-in and the start state shows at once.
  state_ = noIndex;
  enter(rig_.start, 0);
}

void Animator::whenDisabled() {
  // Switched off for a ragdoll rather than hidden: it falls from the pose of this moment.
  if (isEnabled()) return;
  // Sampled directly, because pose() does nothing once the animator is disabled.
  sample();
  puppet_->show(pose_, Time::now());
  puppet_->goLimp();
}

int Animator::findState(std::string_view name) const {
  const int index = indexByName(rig_.clips, name);
  if (index == noIndex) Log::warning("The rig {} has no state \"{}\"", rig_.name, name);
  return index;
}

void Animator::enter(int state, float fadeSeconds) {
  // Must run while the old state and time still stand. If a fade is under way, its blended pose
  // becomes the start of the new one, so there is no jump.
  sample();
  fadeFrom_ = pose_;
  const float leadIn = state_ == noIndex ? 0 : rig_.motions[state].leadIn;
  // The longer one wins: a fade of 0.1 s into a motion with a lead-in of 0.25 s takes 0.25 s.
  entry_.mixDuration = std::max(fadeSeconds, leadIn);
  state_ = state;
  loopOverride_.reset();
  ++playings_;
  time_ = timeInState_ = 0;
  nextEvent_ = 0;
  isStale_ = true;
}

void Animator::advance(float seconds) {
  isStale_ = true;
  if (state_ == noIndex) return;
  time_ += seconds;
  timeInState_ += seconds;
  const AnimationClip& clip = rig_.clips[state_];
  // If a listener has entered another state, the time now belongs to that one, and this clip's
  // ending must not touch it.
  if (!raiseEvents() || time_ < clip.length) return;

  const int next = loopOverride_ ? noIndex : rig_.motions[state_].then;
  if (loopOverride_.value_or(clip.wrapMode == WrapMode::Loop)) {
    // Keeps the overrun: 1.25 s into a clip of 1 s becomes 0.25 s, and the events up to there are
    // raised at once.
    time_ = std::fmod(time_, clip.length);
    nextEvent_ = 0;
    raiseEvents();
  } else if (next != noIndex) {
    enter(next, 0);
  } else {
    // nextEvent_ is left alone, so a held clip does not raise its events again.
    time_ = clip.length;
  }
}

/// False if a listener has entered another state.
bool Animator::raiseEvents() {
  const unsigned playing = playings_;
  const std::vector<ClipEvent>& events = rig_.clips[state_].events;
  while (playing == playings_ && nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
    // The index moves on before the listener runs. If the listener enters a state, the reset to 0
    // therefore stands.
    onEvent(events[nextEvent_++]);
  }
  return playing == playings_;
}

void Animator::sample() {
  if (state_ == noIndex) {
    pose_ = rig_.rest;
    return;
  }
  samplePose(rig_.motions[state_].keys, time_, pose_);
  if (timeInState_ < entry_.mixDuration) {
    // 0.1 s into a mix of 0.5 s, the old pose still weighs 0.8. A mix of 0 fails the test above,
    // so nothing is divided by zero.
    blendPose(fadeFrom_, 1 - timeInState_ / entry_.mixDuration, pose_);
  }
}

}  // namespace engine
