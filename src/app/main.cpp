#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/end_signals.h"
#include "platform/fonts.h"
#include "platform/qt/toolkit.h"
#include "platform/registry.h"
#include "platform/single_instance.h"
#include "platform/window.h"

namespace folivo {
namespace {

constexpr TextView kInstancePrefix = u"Fov2#";
constexpr int kInstancePatience = 5000;

void AnswerNewInstance(SingleInstance& instance, Window& window) {
  const std::optional<InstanceRequest> request = instance.TakeRequest();
  if (request == InstanceRequest::ComeToFront) window.BringToFront();
  if (request == InstanceRequest::QuitForNewInstance) window.Close();
}

void RunReader(const std::optional<Text>& book) {
  const Text exePath = ExecutablePath();
  const Text documentsFolder = DocumentsFolder();

  // Held until everything is stored, for the next instance reads the files as soon as it is let in.
  SingleInstance instance(RuntimeFolder(),
                          Text(kInstancePrefix) + LocateFolders(exePath, documentsFolder).exeBaseName);
  const auto request = book ? InstanceRequest::QuitForNewInstance : InstanceRequest::ComeToFront;
  if (!instance.Claim(request, kInstancePatience)) return;
  BeginLoadingHostFonts();
  const Descriptor& endSignals = CatchEndSignals();

  const DeviceModel model = DetectPlatform();
  Registry registry(RegistryPath());
  Toolkit toolkit(model, registry);
  Window& window = toolkit.GetWindow();
  toolkit.Watch(endSignals, [&] { window.Close(); });
  toolkit.Watch(instance.Requests(), [&] { AnswerNewInstance(instance, window); });

  const std::unique_ptr<Fonts> fonts = MakeHostFonts(window.Scale());
  Application application({window, SystemClock(), toolkit.GetDesktop(), *fonts, registry, model.kind, exePath,
                           documentsFolder, ProgramMenuFolders()});
  if (!application.Start(book)) std::fputs(OpenFailureLine(*book).c_str(), stderr);
  toolkit.Run();
}

}  // namespace
}  // namespace folivo

int main(int argc, char** argv) {
  const std::span<const char* const> arguments(argv, argc);
  folivo::RunReader(folivo::BookOnCommandLine(arguments.subspan(arguments.empty() ? 0 : 1)));
}
