#pragma once
// Every robustness run (fuzz, long play, save loop) leaves a summary of its figures in
// <build>/robustness/<name>.json; scripts/robustness-table gathers them into a page.
#include <filesystem>

#include <nlohmann/json.hpp>

namespace zomp::soak {

// Writes the summary (with at least "target" and "kind") to the file, creating its folder.
void writeSummary(const std::filesystem::path& file, const nlohmann::json& summary);

}  // namespace zomp::soak
