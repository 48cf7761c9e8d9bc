#pragma once
// The program from start to end: file check, graphics, pictures, mouse, title, play,
// shutdown. Returns the exit code; a host's main runs it once after attachHost().
namespace zomp {

int runProgram();

}  // namespace zomp
