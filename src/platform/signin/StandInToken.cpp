/*
 * Builds a token from a profile name, writes it as text and reads it back.
 */
#include "platform/signin/StandInToken.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/Crypto.h"

namespace sizzlyn {
namespace {

constexpr std::string_view PREFIX = "stand-in.";
constexpr char SEPARATOR = '.';
constexpr std::size_t SUBJECT_LENGTH = 28;

bool IsSubject(std::string_view text) {
    return text.size() == SUBJECT_LENGTH && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

StandInToken StandInToken::ForProfile(std::string_view profile, std::string nonce) {
    // One name always gives one subject: the first 28 of the digest's 64 hex digits.
    return {Sha256Hex(profile).substr(0, SUBJECT_LENGTH), std::move(nonce)};
}

std::optional<StandInToken> StandInToken::Parse(std::string_view text) {
    if (!text.starts_with(PREFIX)) return std::nullopt;
    text.remove_prefix(PREFIX.size());
    const std::size_t separator = text.find(SEPARATOR);
    if (separator == std::string_view::npos || !IsSubject(text.substr(0, separator))) return std::nullopt;
    return StandInToken{std::string(text.substr(0, separator)), std::string(text.substr(separator + 1))};
}

std::string StandInToken::ToText() const {
    return fmt::format("{}{}{}{}", PREFIX, subject, SEPARATOR, nonce);
}

}  // namespace sizzlyn
