/*
 * Keeps routes in the order they were added and answers with the first whose method and segments
 * all match. Patterns and targets are split by the same function, so they compare piece by piece.
 */
#include "services/server/Router.h"

#include <algorithm>

#include "services/server/HttpServer.h"

namespace sizzlyn {
namespace {

/// Split before it is decoded, so that an escaped slash stays inside its segment.
std::vector<std::string> SegmentsOf(std::string_view target) {
    std::string_view path = target.substr(0, target.find('?'));
    std::vector<std::string> segments;
    while (path.starts_with('/')) {
        // `/a%2Fb/c` gives `a/b` and `c`. A trailing slash adds an empty segment, so `/a/` does
        // not match the route `/a`.
        const std::size_t end = std::min(path.find('/', 1), path.size());
        segments.push_back(PercentDecode(path.substr(1, end - 1)));
        path.remove_prefix(end);
    }
    return segments;
}

bool IsPlaceholder(const std::string& segment) {
    return segment.starts_with('{');
}

bool Matches(const std::string& pattern, const std::string& segment) {
    return IsPlaceholder(pattern) || pattern == segment;
}

}  // namespace

void Router::Add(std::string method, std::string_view path, Handler handler) {
    routes.push_back({std::move(method), SegmentsOf(path), std::move(handler)});
}

ServiceResponse Router::Dispatch(ServiceRequest request) const {
    const std::vector<std::string> segments = SegmentsOf(request.target);
    const auto route = std::ranges::find_if(routes, [&](const Route& candidate) {
        // `equal` also requires equal lengths, so a placeholder never spans two segments. A known
        // path with another method ends as 404 too.
        return candidate.method == request.method && std::ranges::equal(candidate.segments, segments, Matches);
    });
    if (route == routes.end()) throw ServiceError(HttpStatus::NOT_FOUND, "No such address");

    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string& pattern = route->segments[i];
        // `{id}` has four characters, of which `substr(1, 2)` keeps `id`. The assignment
        // overwrites a query value of the same name, so `?user=` cannot replace the user in the
        // path.
        if (IsPlaceholder(pattern)) request.parameters[pattern.substr(1, pattern.size() - 2)] = segments[i];
    }
    return route->handler(request);
}

}  // namespace sizzlyn
