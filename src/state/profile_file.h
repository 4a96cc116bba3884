#pragma once

#include <functional>

#include "base/text.h"
#include "state/settings_record.h"

// A profile file holds the look of the current profile: the text styles, its colours, its record and,
// if asked, its background picture.
namespace folivo {

inline constexpr TextView kProfileExtension = u".fvp";

struct ProfileFolders {
  TextView data;     // holds the profile files
  TextView program;  // holds the background pictures
};

struct ProfileParts {
  bool profile = false;
  bool colours = false;
  bool picture = false;
  bool textStyles = false;
};

// The name has no extension and no folder. Ask for the picture only when the view could load it.
[[nodiscard]] bool WriteProfileFile(const SettingsRecord& settings, ProfileFolders folders, TextView name,
                                    bool withPicture);

// Replaces the chosen parts of the settings; a short or damaged file changes nothing. The picture is
// put into the program folder only under a plain *.bmp name that is still free there.
[[nodiscard]] bool LoadProfileFile(SettingsRecord& settings, ProfileFolders folders, TextView fileName,
                                   ProfileParts parts, const std::function<bool(ByteView)>& isBitmap);

}  // namespace folivo
