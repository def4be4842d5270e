/*
 * Takes a command line apart through `rest`, a view that shrinks from the left with each read.
 * Nothing is copied: the line must outlive this object and the words it gives out. After a word,
 * `rest` begins with the blank that ended it, which `Text` and `End` count on.
 */
#include "tools/dev/drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "tools/driver/Driver.h"

namespace sizzlyn {
namespace {

constexpr std::string_view BLANKS = " \t";
/// More seconds than the calendar holds, and far more pixels than a window.
constexpr double LARGEST_NUMBER = 1e12;

}  // namespace

bool Arguments::IsEmpty() const {
    return rest.find_first_not_of(BLANKS) == std::string_view::npos;
}

std::string_view Arguments::Word() {
    if (IsEmpty()) throw DriverError("a word is missing");
    rest.remove_prefix(rest.find_first_not_of(BLANKS));
    const std::string_view word = rest.substr(0, rest.find_first_of(BLANKS));
    rest.remove_prefix(word.size());
    return word;
}

template <class T>
T Arguments::Parse(std::string_view kind) {
    if (IsEmpty()) throw DriverError(fmt::format("{} is missing", kind));
    const std::string_view word = Word();
    const char* end = word.data() + word.size();

    T value{};
    // `from_chars` knows no leading plus, so one is skipped. "+5" gives 5, while "5x" stops short
    // of the end and is refused.
    const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, value);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (error != std::errc{} || stop != end || !(std::fabs(value) <= LARGEST_NUMBER)) {
        throw DriverError(fmt::format("expected {}, not \"{}\"", kind, word));
    }
    return value;
}

double Arguments::Number() {
    return Parse<double>("a number");
}

int Arguments::Integer() {
    return Parse<int>("a whole number");
}

Vec2 Arguments::Position() {
    const double x = Number();
    return {x, Number()};
}

std::string_view Arguments::Text() {
    if (rest.size() <= 1) throw DriverError("a text is missing");
    // Drops just one blank: further ones belong to the text.
    return std::exchange(rest, {}).substr(1);
}

void Arguments::End() const {
    if (!IsEmpty()) throw DriverError(fmt::format("unexpected \"{}\"", rest.substr(1)));
}

}  // namespace sizzlyn
