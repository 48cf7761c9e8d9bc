#pragma once
// zomp-script --submit: recordings sent to a score server one after another, each answer
// printed on the standard output as "FILE: taken: place 3: АБ, 1234 points, level 5",
// "FILE: refused: why" or "FILE: no answer: why".
#include <string>
#include <vector>

#include "host/online/server_address.h"

namespace zomp::script {

// The exit code: 0 when the server took every recording; 2 when any had no answer (or could
// not be read), so the run is worth trying again; else 3 when the server refused any.
int submitFiles(const online::ServerAddress& server, const std::vector<std::string>& files);

}  // namespace zomp::script
