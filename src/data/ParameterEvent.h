#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace game {

/// One named parameter of an analytics event. Each flag says that its value was given.
struct ParameterEvent {
  ParameterEvent(std::string key, std::string value);
  /// Keeps a literal from being taken for a bool.
  ParameterEvent(std::string key, const char* value);
  ParameterEvent(std::string key, int value);
  ParameterEvent(std::string key, float value);
  ParameterEvent(std::string key, std::vector<glm::ivec3> value);
  ParameterEvent(std::string key, float x, float y, float z);
  ParameterEvent(std::string key, bool value);
  ParameterEvent(std::string key, engine::ObjectRef value);
  ParameterEvent(std::string key, int integer, float number, std::string text,
                 engine::ObjectRef transform);

  std::string key;
  std::string string_value;
  int int_value = -1;
  float float_value = -1;
  std::vector<glm::ivec3> vector3Ints_value;
  engine::Vec3 vector3_value{0};
  bool bool_value = false;
  engine::ObjectRef transform_value;

  bool is_int_value = false;
  bool is_float_value = false;
  bool is_string_value = false;
  bool is_vector3Ints_value = false;
  bool is_vector3_value = false;
  bool is_bool_value = false;
  bool is_transform_value = false;
};

}  // namespace game
