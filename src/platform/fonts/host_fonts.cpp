/*
 * Provides the host's fonts behind the Fonts interface, with the system font's size adapted to the
 * screen's scale. Loading the configuration can be started early on another thread; the two free
 * functions share one future, through which MakeHostFonts waits for a load that is under way.
 */
#include <cmath>
#include <future>

#include "platform/fonts/host_font.h"

namespace folivo {
namespace {

constexpr int kSystemFontSize = 18;

std::future<void>& ConfigurationLoading() {
  static std::future<void> loading;
  return loading;
}

class HostFonts : public Fonts {
 public:
  explicit HostFonts(double scale) : scale_(scale) {}

  std::vector<Text> Families() override { return FontMatcher::Families(); }

  FontDescription SystemFont() override {
    // At a scale of 1.5 the 18 pixels become 27.
    FontDescription description{.size = static_cast<int>(std::lround(kSystemFontSize * scale_))};
    if (const auto file = FontMatcher(description).Best()) description.face = file->family;
    return description;
  }

  std::shared_ptr<const Font> Create(const FontDescription& description) override {
    return std::make_shared<HostFont>(description);
  }

 private:
  double scale_;
};

}  // namespace

std::unique_ptr<Fonts> MakeHostFonts(double scale) {
  if (const std::future<void>& loading = ConfigurationLoading(); loading.valid()) loading.wait();
  return std::make_unique<HostFonts>(scale);
}

void BeginLoadingHostFonts() {
  std::future<void>& loading = ConfigurationLoading();
  // A future stays valid after wait, so further calls start no second load.
  if (!loading.valid()) loading = std::async(std::launch::async, FontMatcher::LoadConfiguration);
}

}  // namespace folivo
