// Baked content lives in one folder (build/content by default). Resource paths ignore case.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::resources {

void SetRoot(std::filesystem::path root);
const std::filesystem::path& Root();
// The real file for a resource path such as "Prefab/Dialog.json" or "sound/SE_click.ogg", matching
// each path element without regard to case. Empty when it does not exist.
std::optional<std::filesystem::path> Resolve(std::string_view resource_path);
std::optional<std::string> ReadText(std::string_view resource_path);
// Reports content that was asked for and does not exist; the scripted player fails on it.
void ReportMissing(std::string_view what);
size_t MissingCount();

}  // namespace engine::resources
