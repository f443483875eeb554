#pragma once

#include "support/EngineTest.h"
#include "toolkit/ZepFirebase.h"
#include "platform/local/LocalServices.h"

#include <locale>
#include <optional>
#include <string>
#include <vector>

namespace ZepToolKit {

/// While it lives, streams write and read numbers as a phone set to a decimal comma would.
class DecimalCommaLocale final {
 public:
  DecimalCommaLocale() : previous_(std::locale::global(std::locale(std::locale(), new Comma))) {}
  ~DecimalCommaLocale() { std::locale::global(previous_); }
  DecimalCommaLocale(const DecimalCommaLocale&) = delete;
  DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

 private:
  struct Comma final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  std::locale previous_;
};

/// The toolkit on the local services, with a private copy of the shipped settings.
class ToolkitTest : public support::EngineTest {
 protected:
  static constexpr std::int64_t kDay = 24 * 60 * 60;

  ToolkitTest();
  ~ToolkitTest() override;

  /// Quits and launches again on the same data, `later` seconds after the first launch.
  void launch(std::int64_t later = 0);
  /// Initialises the toolkit and lets its start-up run.
  void startUp(float seconds = 0.5f);

  // Each merges a JSON object into a settings file, or replaces the server's values.
  void changeCommonSettings(const std::string& json) const;
  void changeFirebaseSettings(const std::string& json) const;
  void setRemoteValues(const std::string& json) const;
  void turnDebugLinesOn() const;

  /// The journal's lines that contain the text.
  std::vector<std::string> analytics(std::string_view text = {}) const;
  std::vector<std::string> attribution(std::string_view text = {}) const;
  void clearJournals() const;

  support::TempDir assets;
  support::TempDir data;
  std::optional<platform::LocalServices> services;

 private:
  void changeSettings(const std::string& name, const std::string& json) const;
};

}  // namespace ZepToolKit
