#pragma once

#include "base/text.h"

namespace folivo {

// Where the program and its stored state live. Every folder ends with a backslash.
struct Folders {
  Text programFolder;
  Text exeName;      // the program's file name up to its first dot
  Text exeBaseName;  // and that up to a "#": copies named reader#a and reader#b share one recent list
  Text myDocumentsFolder;
  Text dataFolder;
};

// The data folder lies in the documents folder, unless a marker file beside the program says otherwise.
[[nodiscard]] Folders LocateFolders(TextView exePath, TextView documentsFolder);

}  // namespace folivo
