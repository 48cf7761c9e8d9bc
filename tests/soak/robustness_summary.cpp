/*
 * Saves a run's figures as indented JSON, replacing any earlier file.
 */
#include "soak/robustness_summary.h"

#include <fstream>

namespace zomp::soak {

void writeSummary(const std::filesystem::path& file, const nlohmann::json& summary) {
  // A bare file name has no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << summary.dump(2) << '\n';
}

}  // namespace zomp::soak
