/*
 * Plays animation states by name and answers questions about their clips. At the start it records
 * each clip of the animator, and all the lookups by name, event or prefix search those records. A
 * request goes through setAnim(), which runs as one replaceable sequence: wait, enter the state,
 * and perhaps enter a second one after it. Lookups made before the records are filled find
 * nothing.
 */
#include "level/AnimScript.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace game {

void AnimScript::whenCreated() {
  if (!anim) anim = object().getInChildren<Animator>();
}

void AnimScript::whenStarted() {
  if (anim) loadAnimClipDuration();
}

// A disabled actor must not be moved on by a tween or a follow-up state that was still waiting.
void AnimScript::whenDisabled() {
  Tween::stopWithChildren(object());
  stopSequences();
}

// The old request is stopped first, so its follow-up state can't cut into the new one.
void AnimScript::setAnim(AnimDef def) {
  delaySetAnimCoroutine_.stop();
  if (anim) delaySetAnimCoroutine_ = start(delaySetAnim(std::move(def)));
}

Sequence AnimScript::delaySetAnim(AnimDef def) {
  co_await endOfFrame();
  co_await seconds(def.delay);
  enter(def.nameAnimation, def.loop, def.crossFadeTime);
  if (def.nextAnimation.empty()) co_return;
  // Waits for the whole clip, counted from the moment its state was entered; the cross-fade isn't
  // taken off.
  co_await seconds(getDurationClipByName(def.nameAnimation));
  enter(def.nextAnimation, def.loopNextAnimation, def.crossFadeTimeNextAnim);
}

// The wrap mode is set on the clip itself before the state is entered, so it stays that way until
// the next request for that clip. A state without a clip of the same name is still entered.
void AnimScript::enter(const std::string& state, bool loop, float crossFadeTime) {
  if (AnimationClip* clip = getClipByName(state).clip) {
    clip->wrapMode = loop ? WrapMode::Loop : WrapMode::Once;
  }
  anim->crossFade(state, crossFadeTime);
  animCurrentStatus = state;
}

void AnimScript::loadAnimClipDuration() {
  for (AnimationClip& clip : anim->clips()) {
    // The name and the events are views into the clip, so the animator's clips must outlive these
    // records.
    animationClipDurationList.push_back({clip.name, clip.length, clip.events, &clip});
  }
}

AnimScript::ClipRecord AnimScript::getClipByName(std::string_view animationKey) const {
  const auto found = std::ranges::find(animationClipDurationList, animationKey, &ClipRecord::name);
  return found == animationClipDurationList.end() ? ClipRecord() : *found;
}

float AnimScript::getDurationClipByName(std::string_view animationKey) const {
  return getClipByName(animationKey).length;
}

float AnimScript::getDurationFirstEventClipByName(std::string_view animationKey) const {
  // A name that isn't found has no events either, and so gives -1 as well.
  const auto events = getClipByName(animationKey).events;
  return events.empty() ? -1 : events.front().time;
}

std::vector<ClipEvent> AnimScript::getEventClipByName(
    std::string_view animationKey, StaticKeyEnum::eventAnimationKey event) const {
  std::vector<ClipEvent> events;
  for (const ClipEvent& each : getClipByName(animationKey).events) {
    if (each.functionName == enumName(event)) events.push_back(each);
  }
  return events;
}

std::vector<float> AnimScript::getDurationEventClipByName(
    std::string_view animationKey, StaticKeyEnum::eventAnimationKey event) const {
  std::vector<float> times;
  for (const ClipEvent& each : getEventClipByName(animationKey, event)) times.push_back(each.time);
  return times;
}

// Compares only the beginning, so a clip named exactly like the prefix counts as a variant too.
// The names keep the order of the animator's clips.
std::vector<std::string> AnimScript::getListSameAnim(std::string_view defaultAnim) const {
  std::vector<std::string> names;
  for (const ClipRecord& record : animationClipDurationList) {
    if (record.name.starts_with(defaultAnim)) names.emplace_back(record.name);
  }
  return names;
}

std::string AnimScript::randomVariant(std::string_view defaultAnim) const {
  const std::vector<std::string> variants = getListSameAnim(defaultAnim);
  if (variants.empty()) return std::string(defaultAnim);
  // With three variants, a draw of 500 gives 500 % 3 = 2, the third one.
  return variants[Random::range(0, 1000) % variants.size()];
}

// Last in the animator's order, which need not be alphabetical.
std::string AnimScript::lastVariant(std::string_view defaultAnim) const {
  const std::vector<std::string> variants = getListSameAnim(defaultAnim);
  return variants.empty() ? std::string(defaultAnim) : variants.back();
}

}  // namespace game
