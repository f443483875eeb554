#pragma once

#include "data/Prelude.h"

#include <string>

namespace ZepToolKit {

/// A `T` on a new object of its own that survives scene changes.
template <class T>
Ref<T> makePersistentComponent(std::string objectName) {
  const ObjectRef object = Object::create(std::move(objectName));
  object->makePersistent();
  return object->add<T>();
}

}  // namespace ZepToolKit
