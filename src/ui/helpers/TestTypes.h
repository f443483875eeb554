#pragma once

#include "data/Prelude.h"
#include "engine/core/Color.h"

#include <string>
#include <vector>

// Data without behaviour, for trying things out in a scene.
namespace game {

struct TestClass {
  std::string myString;
  ObjectRef go;
  std::string go_id;
  Vec3 somePosition;
  Color color;
  std::vector<int> myArray{2, 43, 12};
};

class TestCompression final : public Component {};

}  // namespace game
