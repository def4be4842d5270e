#include "sdk/net/RequestInfo.h"

#include <fmt/format.h>

#include "platform/base/Crypto.h"

namespace sizzlyn {
namespace {

constexpr const char* CONTENT_TYPE = "Content-Type";
constexpr std::size_t BOUNDARY_BYTES = 16;
/// The back end answers in small records and lists. Reading a longer answer would hold up the frame that it reaches.
constexpr std::size_t LONGEST_ANSWER = 1 << 20;

HttpRequest Authorised(HttpRequest request, const std::string& token) {
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

}  // namespace

HttpRequest RequestInfo::ToWebRequest(const std::string& token) const {
    return Authorised(
        {method, uri, {{CONTENT_TYPE, contentType}}, bodyRaw, static_cast<double>(timeout), LONGEST_ANSWER}, token);
}

HttpRequest RequestInfo::ToFormPost(const FormData& formData, const std::string& token) const {
    const std::string boundary = ToHex(SecureRandomBytes(BOUNDARY_BYTES));
    RequestInfo form = *this;
    form.method = "POST";
    form.contentType = "multipart/form-data; boundary=" + boundary;
    form.bodyRaw.clear();
    for (const auto& [name, value] : formData) {
        form.bodyRaw += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", boundary,
                                    PercentEncode(name), value);
    }
    form.bodyRaw += fmt::format("--{}--\r\n", boundary);
    return form.ToWebRequest(token);
}

HttpRequest RequestInfo::ToBackgroundRequest(const std::string& token) const {
    HttpRequest request{.method = method, .url = uri, .body = bodyRaw, .longestAnswer = LONGEST_ANSWER};
    if (!bodyRaw.empty()) request.headers.emplace_back(CONTENT_TYPE, contentType);
    return Authorised(std::move(request), token);
}

std::string FailureText(const HttpResponse& response) {
    return response.status == 0 ? response.error : fmt::format("HTTP error {}", response.status);
}

}  // namespace sizzlyn
