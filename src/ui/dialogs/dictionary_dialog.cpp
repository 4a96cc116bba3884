#include "ui/dialogs/dictionary_dialog.h"

#include "ui/dialog.h"

namespace folivo {
namespace {

// By DictionaryKind. These are the names of the dictionaries, and not translated.
constexpr TextView kDictionaries[] = {
    u"None", u"Dict 1.5", u"Slovoed", u"Lingvo", u"Copy + FvoDictionary.lnk", u"QDictionary Mobile"};

class DictionaryDialog : public Dialog {
 public:
  explicit DictionaryDialog(Shell& shell) : Dialog(shell, UiText::Dictionaries) {}

 private:
  void Layout() override {
    Row(Label(UiText::Connect));
    Row(Choice(kDictionaries, Bind(settings.dictionaryKind)));
    BlockGap();
    Row(CheckBox(UiText::LogWords, Bind(settings.logWords)));
  }
};

}  // namespace

void CmdDictionary(Shell& shell) { DictionaryDialog(shell).Run(); }

}  // namespace folivo
