#pragma once

#include <deque>
#include <mutex>

#include "platform/cloud/CloudDatabase.h"
#include "platform/cloud/http/CloudConnection.h"
#include "platform/cloud/http/HttpCloudAuth.h"

namespace sizzlyn {

/// The users' nodes on the cloud's server. One request is in flight at a time, so that an older save can never land on
/// a newer one, nor a late write bring back a node that was removed.
class HttpCloudDatabase final : public ICloudDatabase {
public:
    HttpCloudDatabase(CloudConnection connection, const HttpCloudAuth& auth);

    void Read(std::string_view node, CloudCallback<Snapshot> done) override;
    void Write(std::string_view node, std::string json) override;
    void Remove(std::string_view node, CloudCallback<> done) override;

private:
    struct Call {
        HttpRequest request;
        IHttp::Completion done;
    };

    void Enqueue(std::string_view node, Call call);
    void SendNext();

    CloudConnection connection;
    const HttpCloudAuth& auth;

    std::mutex mutex;
    std::deque<Call> waiting;
    bool isBusy = false;
};

}  // namespace sizzlyn
