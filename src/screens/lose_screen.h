#pragma once
// The end of a lost game: the lose picture unrolls in its brown frame until a key.
namespace zomp {

void showLoseScreen();

}  // namespace zomp
