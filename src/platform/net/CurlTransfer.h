#pragma once

#include <memory>

#include <curl/curl.h>

#include "platform/net/Http.h"

namespace sizzlyn {

/// One request as libcurl sees it, and the answer as it comes in.
class CurlTransfer {
public:
    /// Joins `multi`, and leaves it when destroyed.
    CurlTransfer(CURLM* multi, HttpRequest request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return handle; }
    HttpResponse TakeResponse(CURLcode result);

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t count, CurlTransfer* self);

    void SetRoute();
    void SetMessage();

    CURLM* multi;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::string answer;
};

}  // namespace sizzlyn
