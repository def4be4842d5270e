/*
 * Sends HTTP requests through one libcurl multi handle that a single worker thread drives. Send
 * queues a job and wakes the worker, which turns jobs into transfers, lets libcurl advance them
 * and passes the answers to the completions. The queue is shared under the mutex, while the map of
 * running transfers belongs to the worker. A count rises in Send and falls once a completion has
 * returned, and WaitUntilIdle sleeps on it.
 */
#include "platform/net/CurlHttp.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/Log.h"
#include "platform/net/CurlTransfer.h"

namespace sizzlyn {
namespace {

/// The worker is woken for a new request, and by libcurl for a time-out, so this only bounds an idle sleep.
constexpr int IDLE_POLL_MILLISECONDS = 60'000;

/// Header values include tokens that servers hand out; a line break in one would write headers of its own.
bool HasBrokenHeader(const HttpRequest& request) {
    return std::ranges::any_of(request.headers, [](const auto& header) {
        return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
    });
}

class CurlHttp final : public IHttp {
public:
    explicit CurlHttp(HttpOptions options) : options(std::move(options)) {}

    // Without a Send there is neither a thread nor a multi handle to release. Otherwise the flag
    // goes up before the wake-up, so the worker sees it when its poll returns, and the multi
    // handle outlives the worker, whose transfers still have to leave it.
    ~CurlHttp() override {
        if (!worker.joinable()) return;
        isStopping = true;
        curl_multi_wakeup(multi);
        worker.join();
        curl_multi_cleanup(multi);
    }

    void Send(HttpRequest request, Completion done) override {
        // Decided on the caller's thread and outside the lock, as isReachable is foreign code. A
        // refused request is queued all the same, so its completion runs on the worker like the
        // others.
        std::string refusal = RefusalOf(request);
        const std::scoped_lock lock(mutex);
        if (!multi) Start();
        ++inFlight;
        queued.push_back({std::move(request), std::move(done), std::move(refusal)});
        curl_multi_wakeup(multi);
    }

    bool WaitUntilIdle(double seconds) override {
        if (inFlight == 0) return true;
        std::unique_lock lock(mutex);
        return becameIdle.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return inFlight == 0; });
    }

private:
    struct Job {
        HttpRequest request;
        Completion done;
        std::string refusal;
    };

    struct Running {
        std::unique_ptr<CurlTransfer> transfer;
        Completion done;
    };

    std::string RefusalOf(const HttpRequest& request) const {
        if (options.isReachable && !options.isReachable()) return "The network is unreachable";
        return HasBrokenHeader(request) ? "A header holds a line break" : "";
    }

    // Runs with the mutex held by Send, so the new worker cannot take the queue before the first
    // job is in it.
    void Start() {
        static std::once_flag once;
        std::call_once(once, curl_global_init, CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        worker = std::thread(&CurlHttp::Work, this);
    }

    void Work() {
        while (!isStopping) {
            StartQueued();
            int unfinished = 0;
            curl_multi_perform(multi, &unfinished);
            CompleteFinished();
            // A wake-up sent before this call makes it return at once, so a request queued since
            // StartQueued does not wait out the sleep.
            curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MILLISECONDS, nullptr);
        }
        running.clear();
    }

    std::vector<Job> TakeQueued() {
        const std::scoped_lock lock(mutex);
        // Emptied in one move, so the lock is free again when completions run, and one of them may
        // call Send.
        return std::exchange(queued, {});
    }

    void StartQueued() {
        for (Job& job : TakeQueued()) {
            if (!job.refusal.empty()) {
                Complete(std::move(job.done), {.error = job.refusal});
                continue;
            }
            auto transfer = std::make_unique<CurlTransfer>(multi, std::move(job.request));
            CURL* handle = transfer->Handle();
            running[handle] = {std::move(transfer), std::move(job.done)};
        }
    }

    void CompleteFinished() {
        int remaining = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &remaining)) {
            // The entry leaves the map and its transfer dies at the end of this pass. The message
            // must be read before that, because it is lost once the handle leaves the multi.
            const auto finished = running.extract(message->easy_handle);
            Complete(std::move(finished.mapped().done), finished.mapped().transfer->TakeResponse(message->data.result));
        }
    }

    void Complete(Completion done, HttpResponse response) {
        try {
            if (done && !isStopping) done(std::move(response));
        } catch (const std::exception& exception) {
            Log::Error("A request's completion failed: {}", exception.what());
        }
        done = nullptr;  // what it captured is let go before anyone hears that we are idle

        const std::scoped_lock lock(mutex);
        // Counted down under the lock, so a waiter cannot miss the notice between its check and
        // its sleep.
        if (--inFlight == 0) becameIdle.notify_all();
    }

    const HttpOptions options;
    CURLM* multi = nullptr;
    std::thread worker;
    std::map<CURL*, Running> running;  ///< The worker's own.

    std::mutex mutex;
    std::condition_variable becameIdle;
    std::vector<Job> queued;
    std::atomic<int> inFlight = 0;
    std::atomic<bool> isStopping = false;
};

}  // namespace

std::unique_ptr<IHttp> MakeCurlHttp(HttpOptions options) {
    return std::make_unique<CurlHttp>(std::move(options));
}

}  // namespace sizzlyn
