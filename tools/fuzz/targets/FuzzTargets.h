#pragma once

#include <span>
#include <string_view>

/// What the game reads from outside, one entry point a source, for the fuzzers and for the tests that replay what they
/// found. Each takes any bytes; a failure may be logged but never crash, hang or read out of bounds.
namespace sizzlyn::FuzzTargets {

/// A ".dat" file: the main save, the event save or the ads counters.
void ReadSave(std::string_view bytes);
/// A remote table. The first byte chooses which.
void ReadRemoteTable(std::string_view bytes);
/// An answer of the back end. The first byte chooses to which request.
void ReadBackEndAnswer(std::string_view bytes);

struct Target {
    std::string_view name;
    void (*read)(std::string_view bytes);
};

inline constexpr Target ALL[]{
    {"save", ReadSave},
    {"tables", ReadRemoteTable},
    {"answers", ReadBackEndAnswer},
};

}  // namespace sizzlyn::FuzzTargets
