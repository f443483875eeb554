#pragma once

#include "engine/sequence/Sequence.h"

#include <optional>
#include <string>

namespace ZepToolKit {

/// Downloads one text file as a step of a sequence, which must keep the loader alive meanwhile.
class FileLoader final {
 public:
  /// Without an answer, or with an error status, the result stays as it was.
  engine::Sequence LoadFile(std::string url, bool debug);
  const std::optional<std::string>& GetResult() const { return result_; }

 private:
  std::optional<std::string> result_;
};

}  // namespace ZepToolKit
