#pragma once
// When an entry arrived, as the table keeps it: UTC, to the second, "2027-01-04T06:00:00Z".
#include <string>

namespace zomp::scores {

std::string arrivalTime();

}  // namespace zomp::scores
