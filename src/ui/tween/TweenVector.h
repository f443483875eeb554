#pragma once

#include "ui/tween/TweenEditor.h"

namespace game {

/// Tweens a rotation, a position or a scale. Scenes add it under one of the names below.
class TweenVector : public TweenEditor {
 public:
  Vec3 valueFrom{0};
  Vec3 valueTo{1};

  void TweenPlay() override;

  using Setter = void (Object::*)(Vec3);
  /// When the property is put back to `valueFrom`.
  enum class Rewind { Never, OnPlay, OnPlayAndStart };

 protected:
  TweenVector(Setter setter, Rewind rewind) : setter_(setter), rewind_(rewind) {}

  void apply(Vec3 value) { (object().*setter_)(value); }

 private:
  void whenTweenStarts() override;

  Setter setter_;
  Rewind rewind_;
};

template <TweenVector::Setter setter, TweenVector::Rewind rewind>
class TweenProperty : public TweenVector {
 public:
  TweenProperty() : TweenVector(setter, rewind) {}
};

template <TweenVector::Setter setter>
using RewoundOnPlay = TweenProperty<setter, TweenVector::Rewind::OnPlay>;
template <TweenVector::Setter setter>
using RewoundOnStart = TweenProperty<setter, TweenVector::Rewind::OnPlayAndStart>;

class TweenRotationTo final : public RewoundOnStart<&Object::setEulerAngles> {};
class TweenPositionTo final : public RewoundOnStart<&Object::setLocalPosition> {};
class TweenRectPositionTo final : public RewoundOnStart<&Object::setLocalPosition> {};
class TweenScaleTo final : public RewoundOnStart<&Object::setLocalScale> {};

class TweenRotationToNoneReset final : public RewoundOnPlay<&Object::setEulerAngles> {};
class TweenLocalRotationToNoneReset final : public RewoundOnPlay<&Object::setLocalEulerAngles> {};
class TweenPositionToNoneReset final : public RewoundOnPlay<&Object::setLocalPosition> {};

/// Stands at `valueFrom` from its creation, even while it is disabled.
class TweenRectPositionToNoneReset final : public RewoundOnPlay<&Object::setLocalPosition> {
  void whenCreated() override {
    apply(valueFrom);
    TweenVector::whenCreated();
  }
};

/// Leaves the scale alone until its delay is over.
class TweenScaleToNoneReset final
    : public TweenProperty<&Object::setLocalScale, TweenVector::Rewind::Never> {};

}  // namespace game
