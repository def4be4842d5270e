// The client's queue of analytics events. Only whole batches, already written out, ever reach another thread.

#include <algorithm>
#include <chrono>
#include <iterator>

#include "engine/Host.h"
#include "sdk/client/Constants.h"
#include "sdk/client/KroClient.h"

namespace sizzlyn {
namespace {

constexpr bool HAS_THREADS = LoginInfo::GetOS() != LoginInfo::OS_BROWSER;
/// The window stands still for the flush, so a silent server gets no longer than this.
constexpr std::chrono::milliseconds LONGEST_FLUSH{1500};

std::ptrdiff_t BatchSize() {
    return std::max(Constants::LogBatchSize(), 1);
}

}  // namespace

void KroClient::AddLogRequestToQueue(EventItem eventItem) {
    if (!Host().device->IsOnline()) return;
    requestQueue.push_back(std::move(eventItem));
    SendQueue();
}

void KroClient::SendQueue() {
    if (!Host().device->IsOnline()) return;
    while (std::ssize(requestQueue) >= BatchSize()) {
        if (HAS_THREADS) {
            SendEventBatchBackgroundThread(TakeBatch());
        } else {
            SendEventBatchMainThread(TakeBatch());
        }
    }
}

void KroClient::FlushQueue() {
    if (!HAS_THREADS || !IsLoggedIn() || !Host().device->IsOnline()) return;
    // Past the deadline the remaining batches still leave, only no longer one after another.
    const auto deadline = std::chrono::steady_clock::now() + LONGEST_FLUSH;
    while (!requestQueue.empty()) SendEventBatchBackgroundThread(TakeBatch()).wait_until(deadline);
}

std::vector<EventItem> KroClient::TakeBatch() {
    const auto end = requestQueue.begin() + std::min(BatchSize(), std::ssize(requestQueue));
    std::vector<EventItem> batch(std::make_move_iterator(requestQueue.begin()), std::make_move_iterator(end));
    requestQueue.erase(requestQueue.begin(), end);
    return batch;
}

RequestInfo KroClient::BatchRequest(const std::vector<EventItem>& batch) const {
    const bool isJson = requestContentType == RequestContentType::Json;
    const char* path = isJson ? "/api/analytic/log/eventbatch" : "/api/analytic/log/event/batch";
    RequestInfo request(DomainHelper::FormatUrl(domains.domainKro, path), "POST");
    GetRequestResolver().Resolve(request, batch);
    return request;
}

std::future<void> KroClient::SendEventBatchBackgroundThread(const std::vector<EventItem>& batch) const {
    if (batch.empty()) return std::async(std::launch::deferred, [] {});
    return SendRequestAsync(BatchRequest(batch));
}

void KroClient::SendEventBatchMainThread(const std::vector<EventItem>& batch) {
    if (!batch.empty()) StartRoutine(SendRequest<std::string>(BatchRequest(batch), {}, {}, true));
}

}  // namespace sizzlyn
