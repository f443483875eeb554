#pragma once

#include "level/AnimScript.h"

namespace game {

class NumberValue;

/// What fighters, items and obstacles have in common. Their templates set the fields.
class FloorActor : public AnimScript {
 public:
  Ref<NumberValue> numberValueScript;  ///< Keys and gates have none.
  ObjectRef modelPos;
  ObjectRef borderPos;
  ObjectRef modelGameObject;

  int number() const;
  void hideNumber();

 protected:
  void whenCreated() override;
};

}  // namespace game
