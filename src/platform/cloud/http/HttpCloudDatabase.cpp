/*
 * Sends reads, writes and removals of nodes one after another. Each call gets its address and the
 * current user's token, joins a queue under the mutex, and starts the sending only if none is
 * going on. Each answer then starts the next call, until the queue is empty. The completions use
 * `this`, so this object must outlive the request in flight.
 */
#include "platform/cloud/http/HttpCloudDatabase.h"

#include <utility>

#include "platform/base/Log.h"
#include "platform/cloud/http/CloudRoutes.h"

namespace sizzlyn {
namespace {

constexpr int NO_CONTENT = 204;

/// A write makes the one just before it pointless, which keeps the queue short on a slow line.
bool Supersedes(const HttpRequest& later, const HttpRequest& earlier) {
    // The dropped call's `done` never runs, which is acceptable for a write because its `done`
    // does nothing but log a failure.
    return later.method == "PUT" && earlier.method == "PUT" && later.url == earlier.url;
}

}  // namespace

HttpCloudDatabase::HttpCloudDatabase(CloudConnection connection, const HttpCloudAuth& auth)
    : connection(std::move(connection)), auth(auth) {}

void HttpCloudDatabase::Read(std::string_view node, CloudCallback<Snapshot> done) {
    Enqueue(node, {{.method = "GET"}, [done = std::move(done)](HttpResponse response) {
                       if (!response.IsSuccess()) return done({.error = CloudConnection::FailureOf(response)});
                       // The value is left empty, which is how a node without a value is told from
                       // one that holds JSON.
                       if (response.status == NO_CONTENT) return done({CloudStatus::Completed});
                       done({CloudStatus::Completed, std::move(response.body)});
                   }});
}

void HttpCloudDatabase::Write(std::string_view node, std::string json) {
    Enqueue(node, {{.method = "PUT", .body = std::move(json)}, [](const HttpResponse& response) {
                       if (!response.IsSuccess())
                           Log::Warning("The cloud did not take the save: {}", CloudConnection::FailureOf(response));
                   }});
}

void HttpCloudDatabase::Remove(std::string_view node, CloudCallback<> done) {
    Enqueue(node, {{.method = "DELETE"}, [done = std::move(done)](const HttpResponse& response) {
                       if (!response.IsSuccess()) return done({.error = CloudConnection::FailureOf(response)});
                       done({CloudStatus::Completed});
                   }});
}

void HttpCloudDatabase::Enqueue(std::string_view node, Call call) {
    const auto token = auth.CurrentToken();
    // The token is taken now, not at sending, so a waiting call keeps the user who made it even
    // after a sign-out.
    if (!token) return call.done({.error = "nobody is signed in"});
    call.request.url = CloudRoutes::NODES + PercentEncode(node);
    call.request.headers.emplace_back("Authorization", "Bearer " + *token);
    {
        const std::scoped_lock lock(mutex);
        // Only the last waiting call is compared: in write, read, write to one node all three
        // stay, and the read still sees the first write.
        if (!waiting.empty() && Supersedes(call.request, waiting.back().request)) waiting.pop_back();
        waiting.push_back(std::move(call));
        // Whoever finds `isBusy` false starts the sending; the others leave their call to the
        // chain that is already running.
        if (std::exchange(isBusy, true)) return;
    }
    SendNext();
}

void HttpCloudDatabase::SendNext() {
    Call call;
    {
        const std::scoped_lock lock(mutex);
        // Set under the same lock as the look at the queue, so a call added just after it becomes
        // empty finds `isBusy` false and starts a new chain.
        isBusy = !waiting.empty();
        if (!isBusy) return;
        call = std::move(waiting.front());
        waiting.pop_front();
    }
    // Sent with the mutex released, because a request can fail at once, and its completion then
    // locks the mutex again through `SendNext`.
    connection.Send(std::move(call.request), [this, done = std::move(call.done)](HttpResponse response) {
        // `isBusy` is still true here, so a call made from inside `done` only queues, and the next
        // line picks it up.
        done(std::move(response));
        SendNext();
    });
}

}  // namespace sizzlyn
