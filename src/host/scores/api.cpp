/*
 * Answers the score server's HTTP requests. A request first passes the pre-routing check, which
 * may answer it at once; otherwise the first matching route takes it. A sent recording is gathered
 * in memory and replayed by the worker pool, and its games go to the store along with the bytes;
 * the table and the recordings are read back from that store. The handlers run on several threads
 * and share one Services. A StoreUnavailable becomes a 503.
 */
#include "host/scores/api.h"

#include <chrono>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "host/scores/limits.h"

namespace zomp::scores {
namespace {

using nlohmann::json;

// Threads for that many connections at once; more wait for one to be free.
constexpr std::size_t connectionThreads = 64;

// dump() throws on a string that is not valid UTF-8, so text put into `body` must be UTF-8
// already.
void answerJson(httplib::Response& response, int status, const json& body) {
  response.status = status;
  response.set_content(body.dump(), "application/json; charset=utf-8");
}

void answerError(httplib::Response& response, int status, const std::string& why) {
  answerJson(response, status, {{"error", why}});
}

// A number of at most 18 digits, or nothing.
std::optional<long long> numberOf(const std::string& text) {
  // Eighteen nines still fit in a long long, so the sum below cannot overflow. Leading zeros count
  // towards the 18; a sign or a space gives nothing.
  if (text.empty() || text.size() > 18) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The address a submission counts under (Services::proxied). Only a connection from this
// machine is believed about another address.
std::string senderOf(const Services& services, const httplib::Request& request) {
  const std::string& peer = request.remote_addr;
  const bool local = peer.rfind("127.", 0) == 0 || peer == "::1";
  if (!services.proxied || !local || !request.has_header("X-Forwarded-For")) return peer;
  const std::string forwarded = request.get_header_value("X-Forwarded-For");
  // A proxy adds the address it saw at the end, so the part after the last comma counts: "a, b"
  // leaves " b", trimmed below to "b". If only blanks are left, the connection's own address
  // stands.
  const std::size_t comma = forwarded.rfind(',');
  std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
  const std::size_t start = last.find_first_not_of(" \t"), end = last.find_last_not_of(" \t");
  return start == std::string::npos ? peer : last.substr(start, end - start + 1);
}

void submit(Services& services, const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& reader) {
  std::string body;
  bool tooLarge = false, tooSlow = false;
  const std::chrono::seconds bodyTime(3 * services.timeout);
  const auto deadline = std::chrono::steady_clock::now() + bodyTime;
  const bool whole = reader([&](const char* data, std::size_t size) {
    // The deadline is looked at only when a piece arrives; between pieces the server's read
    // timeout limits the wait. With a timeout of 10 the body has 30 seconds.
    if (std::chrono::steady_clock::now() > deadline) {
      tooSlow = true;
      return false;
    }
    if (body.size() + size > maxSentRecordingBytes) {
      tooLarge = true;
      return false;
    }
    body.append(data, size);
    return true;
  });
  // The library refuses a declared length past the limit before it reads a byte.
  if (request.get_header_value<std::uint64_t>("Content-Length") > maxSentRecordingBytes)
    tooLarge = true;
  // Both flags are tested before `whole`: stopping the reader makes `whole` false too, and the
  // client would get the 400 without the real reason.
  if (tooLarge) {
    return answerError(
        response, 413,
        "a recording is at most " + std::to_string(maxSentRecordingBytes) + " bytes as sent");
  }
  if (tooSlow) {
    return answerError(response, 408,
                       "a recording must arrive within " + std::to_string(bodyTime.count()) + " s");
  }
  if (!whole) return answerError(response, 400, "the recording did not arrive whole");
  const Verdict verdict = services.workers.verify(body);
  if (!verdict.refusal.empty()) return answerError(response, 422, verdict.refusal);
  std::vector<NewEntry> games;
  for (const VerifiedGame& game : verdict.games) {
    games.push_back({game.digest, game.name, game.score, game.level, verdict.language});
  }
  try {
    const ScoreStore::Added added = services.store.add(body, games);
    // An explicit array, because a default json would be written as null, not [], when there are
    // no entries.
    json entries = json::array();
    for (const Entry& entry : added.entries) {
      entries.push_back({{"id", entry.id},
                         {"place", entry.place},
                         {"name", entry.name},
                         {"score", entry.score},
                         {"level", entry.level}});
    }
    // 201 when the store reports anything new, else 200; the entries are sent either way.
    answerJson(response, added.anyNew ? 201 : 200, {{"entries", entries}});
  } catch (const StoreUnavailable& error) {
    answerError(response, 503, std::string("the table cannot be written now: ") + error.what());
  }
}

void top(Services& services, const httplib::Request& request, httplib::Response& response) {
  int count = 10;
  if (request.has_param("n")) {
    const std::optional<long long> n = numberOf(request.get_param_value("n"));
    // The range is checked on the long long, before the cast to int. 0, 101, an empty n and a word
    // all give 400.
    if (!n || *n < 1 || *n > 100) {
      return answerError(response, 400, "n is a number from 1 to 100");
    }
    count = static_cast<int>(*n);
  }
  try {
    json entries = json::array();
    for (const Entry& entry : services.store.top(count)) {
      entries.push_back({{"place", entry.place},
                         {"name", entry.name},
                         {"score", entry.score},
                         {"level", entry.level},
                         {"date", entry.date},
                         {"lang", entry.language},
                         {"id", entry.id}});
    }
    answerJson(response, 200, entries);
  } catch (const StoreUnavailable& error) {
    answerError(response, 503, std::string("the table cannot be read now: ") + error.what());
  }
}

void recording(Services& services, const httplib::Request& request, httplib::Response& response) {
  // The route lets only digits through, but more than 18 of them give nothing here; the store is
  // then not asked, and the answer is 404.
  const std::optional<long long> id = numberOf(request.matches[1]);
  try {
    const std::optional<std::string> bytes = id ? services.store.recording(*id) : std::nullopt;
    if (!bytes) return answerError(response, 404, "no game has this id");
    response.status = 200;
    response.set_content(*bytes, "application/octet-stream");
    response.set_header("Content-Disposition",
                        "attachment; filename=\"game-" + std::to_string(*id) + ".zrp\"");
  } catch (const StoreUnavailable& error) {
    answerError(response, 503, std::string("the recording cannot be read now: ") + error.what());
  }
}

void sendFile(const Site::File& file, httplib::Response& response) {
  std::ifstream in(file.path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that could not be opened leaves the stream failed without eof, which gives a 500; an
  // empty file that opens is answered with 200.
  if (!in && !in.eof()) {
    response.status = 500;
    return;
  }
  response.status = 200;
  response.set_content(bytes, file.type.c_str());
}

}  // namespace

void serveApi(httplib::Server& server, Services& services) {
  // The server takes ownership of the pool and deletes it.
  server.new_task_queue = [] { return new httplib::ThreadPool(connectionThreads); };
  server.set_read_timeout(services.timeout, 0);
  server.set_write_timeout(services.timeout, 0);
  server.set_keep_alive_timeout(services.timeout);
  // An answer goes at once: with Nagle's wait, its body would wait for the client's delayed
  // acknowledgement of its head, some 40 ms.
  server.set_tcp_nodelay(true);
  // A body larger than a recording may be is refused before it is read.
  server.set_payload_max_length(maxSentRecordingBytes);
  // This runs before the body is read. The lambdas hold `services` by reference and are called
  // after serveApi has returned.
  server.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
    // The library would inflate a compressed body past any limit: a recording is compressed
    // inside, and sent as it is.
    if (request.has_header("Content-Encoding") &&
        request.get_header_value("Content-Encoding") != "identity") {
      answerError(response, 415, "send the recording as it is, without a Content-Encoding");
      return httplib::Server::HandlerResponse::Handled;
    }
    // Only a POST of games takes from the limit, and before its body is read, so a recording
    // refused later counts as well. One refused above for its encoding does not.
    if (request.method == "POST" && request.path == "/api/games" &&
        !services.limit.take(senderOf(services, request))) {
      answerError(response, 429, "too many games from this address; try again in a minute");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // The form with a ContentReader leaves the body unread until submit asks for it, so submit can
  // stop it midway.
  server.Post("/api/games", [&](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
    submit(services, request, response, reader);
  });
  server.Get("/api/top", [&](const httplib::Request& request, httplib::Response& response) {
    top(services, request, response);
  });
  server.Get(R"(/api/games/([0-9]+))",
             [&](const httplib::Request& request, httplib::Response& response) {
               recording(services, request, response);
             });
  // The number is not looked up: an unknown id gets the same page.
  server.Get(R"(/games/([0-9]+))", [&](const httplib::Request&, httplib::Response& response) {
    const Site::File* page = services.site ? services.site->find("/") : nullptr;
    if (!page) return answerError(response, 404, "no page is served here");
    sendFile(*page, response);
  });
  // Routes are tried in the order they were added, so this pattern, which matches any path, must
  // stay last.
  server.Get(R"(/.*)", [&](const httplib::Request& request, httplib::Response& response) {
    const Site::File* file = services.site ? services.site->find(request.path) : nullptr;
    if (!file) return answerError(response, 404, "no such file");
    sendFile(*file, response);
  });
}

}  // namespace zomp::scores
