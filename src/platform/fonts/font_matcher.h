#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace folivo {

// The way that a pixel's red, green and blue follow each other. Each is the one before as a page
// sees it that is turned by a quarter.
enum class Subpixels { Rightward, Downward, Leftward, Upward, None };

// One of the host's font files.
struct FaceFile {
  std::string path;
  int index = 0;
  Text family;
  int weight = kNormalWeight;
  bool slanted = false;
  Subpixels subpixels = Subpixels::None;  // of the screen, as the host's settings have them

  bool operator==(const FaceFile&) const = default;
};

// Asks the host which faces serve for a description.
class FontMatcher {
 public:
  explicit FontMatcher(const FontDescription& description);
  ~FontMatcher();

  [[nodiscard]] static std::vector<Text> Families();
  // Reads the host's configuration, which is otherwise read when it is first needed.
  static void LoadConfiguration();

  // Nothing on a host without fonts.
  [[nodiscard]] std::optional<FaceFile> Best() const;
  [[nodiscard]] std::optional<FaceFile> BestWith(char32_t character) const;

 private:
  struct Query;

  [[nodiscard]] bool IsScriptSubstitute(TextView wanted) const;

  std::unique_ptr<Query> query_;
};

}  // namespace folivo
