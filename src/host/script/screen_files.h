#pragma once
// The screen written out: a PNG in the standard palette, or the raw colour indices.
#include <string>

#include "frame/host.h"

namespace zomp::script {

void writeScreenPng(const Screen& screen, const std::string& file);
void writeScreenDump(const Screen& screen, const std::string& file);

}  // namespace zomp::script
