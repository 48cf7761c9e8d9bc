#include "frame/stop_signals.h"

#include <windows.h>

#include <csignal>

namespace zomp {
namespace {

// Ctrl+C and Ctrl+Break come as SIGINT and SIGBREAK; closing the console, logging off and
// shutting down, as SIGTERM. Windows ends the program as soon as the handler returns from
// those three, so the handler waits there while the program ends on its own at its next
// question, the table saved; the system's grace for it is a few seconds.
BOOL WINAPI onConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: stopping::requested = SIGINT; return TRUE;
    case CTRL_BREAK_EVENT: stopping::requested = SIGBREAK; return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      stopping::requested = SIGTERM;
      Sleep(INFINITE);
      return TRUE;
    default: return FALSE;
  }
}

}  // namespace

void catchStopSignals() {
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

}  // namespace zomp
