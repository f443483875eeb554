#pragma once

#include "data/Prelude.h"

namespace ZepToolKit {

class ToastNoVideo;
class ZepCommonPopupLoading;

/// The root of the toolkit's overlay, which stays up through scene changes.
class ZepCommonCanvas final : public Component {
 public:
  static constexpr const char* kTemplateName = "ZepCommonCanvas";

  Ref<ZepCommonPopupLoading> PopupLoading;
  Ref<ToastNoVideo> goToastNoVideo;
};

}  // namespace ZepToolKit
