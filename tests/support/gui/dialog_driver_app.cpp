#include "support/gui/dialog_driver.h"
#include "support/gui/test_app.h"

namespace folivo {

// Apart from the driver, so that the tests of the bare window need not link the whole reader.
void Drive(TestApp& app, MenuCommand command, const std::function<void(DialogDriver&)>& script) {
  Drive(
      app.GetWindow(), [&] { app.Command(command); }, script);
}

}  // namespace folivo
