/*
 * Derives short, readable names for classes and methods from compiler-made text, relying on the
 * layout that GCC and Clang give it.
 */
#include "engine/core/Action.h"

#include <algorithm>
#include <cctype>

namespace sizzlyn {

std::string TypeName(const std::type_info& type) {
    // A mangled name is a run of length-prefixed words, outermost scope first: "N7sizzlyn5ImageE".
    std::string_view rest = type.name();
    if (rest.starts_with('*')) rest.remove_prefix(1);
    if (rest.starts_with('N')) rest.remove_prefix(1);

    std::string_view word = rest;
    // Each pass replaces `word`, so the last one wins: "sizzlyn", then "Image", stopping at the
    // "E".
    while (!rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front()))) {
        std::size_t digits = 0;
        const std::size_t length = std::stoul(std::string(rest), &digits);
        word = rest.substr(digits, length);
        rest.remove_prefix(digits + word.size());
    }
    return std::string(word);
}

// From "Method = &sizzlyn::LoginController::OnBtnPlayClick;" this keeps the last two parts,
// "LoginController::OnBtnPlayClick". Without the marker the name is empty.
std::string MethodNameIn(std::string_view signature) {
    constexpr std::string_view MARKER = "Method = &";
    const std::size_t marker = signature.find(MARKER);
    if (marker == std::string_view::npos) return {};

    std::string_view name = signature.substr(marker + MARKER.size());
    name = name.substr(0, name.find_first_of(";,]"));
    const std::size_t outerScope = name.rfind("::", name.rfind("::") - 1);
    return std::string(outerScope == std::string_view::npos ? name : name.substr(outerScope + 2));
}

}  // namespace sizzlyn
