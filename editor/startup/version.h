#pragma once
// The editor's name and version, as the About dialog and --version show them.

namespace dm {

inline constexpr const char* kEditorTitle = "Delvemark Level Editor";
inline constexpr const char* kEditorVersion = "0.87 BETA";

} // namespace dm
