#pragma once
// The score server's answers over HTTP (docs/scores.md): games sent to the table, the table,
// the recordings, and the page's files.
#include <httplib.h>

#include "host/scores/score_store.h"
#include "host/scores/site.h"
#include "host/scores/submission_limit.h"
#include "host/scores/worker_pool.h"

namespace zomp::scores {

struct Services {
  WorkerPool& workers;
  ScoreStore& store;
  SubmissionLimit& limit;
  const Site* site = nullptr;  // none without --site
  // A slow client holds one of the server's threads: each read and write waits at most this
  // many seconds, and a recording must have arrived whole within three times as long.
  int timeout = 10;
  // Behind a proxy on this machine: a submission counts under the address that the proxy
  // names last in X-Forwarded-For, the one it took the connection from.
  bool proxied = false;
};

// Sets up the server's routes, limits and timeouts; `services` must outlive the server.
void serveApi(httplib::Server& server, Services& services);

}  // namespace zomp::scores
