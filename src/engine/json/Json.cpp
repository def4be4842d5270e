/*
 * Writes records as JSON and reads them back, by handing the same walk over their fields to a
 * `Writer` or a `Reader`. The `Writer` appends to its text as each field comes by. The `Reader`
 * goes down a tree parsed beforehand, with `path` leading to the value being visited: each step
 * entered must be left again. What does not fit throws out of the walk, and `ReadJson` turns that
 * into false and a message.
 */
#include "engine/json/Json.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sizzlyn {
namespace {

using nlohmann::json;

/// Appends straight to the text: the save is written often, and a tree of it would only be thrown away.
class Writer final : public Fields {
public:
    std::string text;

private:
    void Visit(bool& value) override { text += value ? "true" : "false"; }
    void Visit(int& value) override { text += fmt::format_int(value).c_str(); }
    void Visit(std::int64_t& value) override { text += fmt::format_int(value).c_str(); }
    void Visit(float& value) override { AppendReal(value); }
    void Visit(double& value) override { AppendReal(value); }
    void Visit(std::string& value) override {
        // Quotes and escapes the text. Bytes that are not valid UTF-8 are replaced, where the
        // default would throw.
        text += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
    }

    void BeginRecord() override { text += '{'; }
    void EndRecord() override { text += '}'; }
    void EndList() override { text += ']'; }

    bool VisitAbsent() override {
        // `Reader::EnterField` passes over a null, so on reading, such a field keeps what it held.
        text += "null";
        return false;
    }

    std::size_t BeginList(std::size_t size) override {
        text += '[';
        return size;
    }

    bool EnterField(std::string_view name) override {
        // Only the first field follows a brace directly, as a text value ends in its quote. The
        // name goes in unescaped, so it must hold no quotes or backslashes.
        text.append(text.back() == '{' ? "\"" : ",\"").append(name).append("\":");
        return true;
    }

    void EnterElement(std::size_t index) override {
        if (index > 0) text += ',';
    }

    /// JSON has no spelling for infinity or NaN, and one such value must not cost the whole record.
    template <class Real>
    void AppendReal(Real value) {
        text += fmt::to_string(std::isfinite(value) ? value : Real{0});
    }
};

// Points into the parsed tree, which must outlive it. A field that is missing or null is left at
// the value it had.
class Reader final : public Fields {
public:
    explicit Reader(const json& root) : path{{"the text", &root}} {}

private:
    struct Step {
        std::string_view name;
        const json* value;
    };

    void Visit(bool& value) override { value = Expect(Value().is_boolean(), "true or false").get<bool>(); }
    void Visit(int& value) override { value = Whole<int>(); }
    void Visit(std::int64_t& value) override { value = Whole<std::int64_t>(); }
    void Visit(double& value) override { value = Number(); }
    void Visit(std::string& value) override { value = Expect(Value().is_string(), "a text").get<std::string>(); }

    void Visit(float& value) override {
        value = static_cast<float>(Number());
        // Tested after the narrowing: 1e300 is a good double but too large for a float.
        Expect(std::isfinite(value), "in range");
    }

    void BeginRecord() override { Expect(Value().is_object(), "an object"); }
    std::size_t BeginList(std::size_t) override { return Expect(Value().is_array(), "a list").size(); }
    // An element goes by the name of its list, so a text among numbers in "prices" gives "prices
    // is not a number".
    void EnterElement(std::size_t index) override { path.push_back({path.back().name, &Value()[index]}); }
    void Leave() override { path.pop_back(); }

    bool EnterField(std::string_view name) override {
        const auto field = Value().find(name);
        if (field == Value().end() || field->is_null()) return false;
        path.push_back({name, &*field});
        return true;
    }

    template <class Integer>
    Integer Whole() const {
        // Asked first, because the test below is also true of unsigned numbers, and the largest of
        // them would not survive a signed 64-bit read.
        if (Value().is_number_unsigned()) return Narrow<Integer>(Value().get<std::uint64_t>());
        if (Value().is_number_integer()) return Narrow<Integer>(Value().get<std::int64_t>());
        // A real is cut to its whole part, 2.7 to 2. The largest 64-bit integer rounds up to 2^63
        // as a double, so the comparison must be strict.
        Expect(std::abs(Number()) < static_cast<double>(std::numeric_limits<Integer>::max()), "in range");
        return static_cast<Integer>(Number());
    }

    template <class Integer, class Wide>
    Integer Narrow(Wide value) const {
        // For an int, 3000000000 is refused here rather than wrapped round to a negative number.
        Expect(std::in_range<Integer>(value), "in range");
        return static_cast<Integer>(value);
    }

    double Number() const { return Expect(Value().is_number(), "a number").get<double>(); }
    const json& Value() const { return *path.back().value; }

    const json& Expect(bool fits, std::string_view what) const {
        if (!fits) throw std::runtime_error(fmt::format("{} is not {}", path.back().name, what));
        return Value();
    }

    std::vector<Step> path;
};

}  // namespace

std::string detail::WriteJson(const FieldWalk& walk) {
    Writer writer;
    walk(writer);
    // A member of a local is not moved on return by itself, so without this the whole text would
    // be copied.
    return std::move(writer.text);
}

bool detail::ReadJson(std::string_view text, const FieldWalk& walk, std::string* problem) {
    try {
        const json root = json::parse(text);
        Reader reader(root);
        // Fields are filled as the walk reaches them, so after a failure the earlier ones keep
        // what was read.
        walk(reader);
        return true;
    } catch (const std::exception& error) {
        if (problem) *problem = error.what();
        return false;
    }
}

}  // namespace sizzlyn
