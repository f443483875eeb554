/*
 * Builds one analytics parameter from a key and a value. The type of the value picks the
 * constructor, which fills the matching field and sets its flag. The other fields keep their
 * defaults, and a default such as -1 or false can also be a given value, so a reader has to test
 * the flags.
 */
#include "data/ParameterEvent.h"

namespace game {

ParameterEvent::ParameterEvent(std::string key, std::string value)
    : key(std::move(key)), string_value(std::move(value)), is_string_value(true) {}

ParameterEvent::ParameterEvent(std::string key, const char* value)
    : ParameterEvent(std::move(key), std::string(value)) {}

ParameterEvent::ParameterEvent(std::string key, int value)
    : key(std::move(key)), int_value(value), is_int_value(true) {}

ParameterEvent::ParameterEvent(std::string key, float value)
    : key(std::move(key)), float_value(value), is_float_value(true) {}

ParameterEvent::ParameterEvent(std::string key, std::vector<glm::ivec3> value)
    : key(std::move(key)), vector3Ints_value(std::move(value)), is_vector3Ints_value(true) {}

// The three numbers form one vector under one flag; float_value stays unset.
ParameterEvent::ParameterEvent(std::string key, float x, float y, float z)
    : key(std::move(key)), vector3_value(x, y, z), is_vector3_value(true) {}

ParameterEvent::ParameterEvent(std::string key, bool value)
    : key(std::move(key)), bool_value(value), is_bool_value(true) {}

ParameterEvent::ParameterEvent(std::string key, engine::ObjectRef value)
    : key(std::move(key)), transform_value(value), is_transform_value(true) {}

// Sets four values and four flags at once, so a reader must not stop at the first flag that is
// true.
ParameterEvent::ParameterEvent(std::string key, int integer, float number, std::string text,
                               engine::ObjectRef transform)
    : key(std::move(key)),
      string_value(std::move(text)),
      int_value(integer),
      float_value(number),
      transform_value(transform),
      is_int_value(true),
      is_float_value(true),
      is_string_value(true),
      is_transform_value(true) {}

}  // namespace game
