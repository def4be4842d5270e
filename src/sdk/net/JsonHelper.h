#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

/// The back end's JSON, for callers that want a failure thrown, and for arrays, which are no records.
namespace sizzlyn::JsonHelper {

template <class T>
struct Wrapper {
    std::vector<T> Items;

    void ListFields(Fields& field) { field("Items", Items); }
};

/// Throws `std::runtime_error`. Its message never quotes the text, which may hold an access token.
template <Record T>
T RecordFromJson(std::string_view json) {
    std::string problem;
    if (auto record = FromJson<T>(json, &problem)) return std::move(*record);
    throw std::runtime_error(problem.substr(0, problem.find("; last read")));
}

template <class T>
std::vector<T> ArrayFromJson(std::string_view json) {
    return RecordFromJson<Wrapper<T>>("{ \"Items\": " + std::string(json) + "}").Items;
}

/// `{"Items":[...]}`
template <class T>
std::string ArrayToJsonString(const std::vector<T>& array) {
    return ToJson(Wrapper<T>{array});
}

}  // namespace sizzlyn::JsonHelper
