/*
 * Reports the running game as JSON: one verb gives the scene and its nodes, the other the save and
 * the preferences. Both finish with the arguments before they fill the answer.
 */
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Host.h"
#include "engine/json/Json.h"
#include "foundation/data/DataController.h"
#include "tools/dev/drive/Verbs.h"

namespace sizzlyn::Verbs {
namespace {

/// The double that prints as the float does: 0.1, not 0.10000000149011612.
double Widened(float value) {
    const std::string text = fmt::to_string(value);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

Answer Describe(const Node& node) {
    // The double literal makes the result a double, so 12.34 becomes 12.3 and prints without a
    // float's tail.
    const auto tenths = [](float pixels) { return std::round(pixels * 10.0) / 10; };
    const auto& [min, size] = node.rect;

    Answer json{{"path", node.path},
                {"types", node.types},
                {"rect", {tenths(min.x), tenths(min.y), tenths(size.x), tenths(size.y)}}};
    // A node without text or control lacks these keys altogether; they are not null.
    if (node.text) {
        json["text"] = node.text->shown;
        json["overflow"] = node.text->overflows;
    }
    if (node.control) {
        json["tappable"] = node.control->isTappable;
        json["action"] = node.control->action;
    }
    return json;
}

Answer Describe(const Preferences::Value& value) {
    // Floats are picked out first, because the visitor below would widen them directly and print
    // the tail.
    if (const float* number = std::get_if<float>(&value)) return Widened(*number);
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

}  // namespace

void Look(Driver& game, Arguments& arguments, Answer& answer) {
    arguments.End();
    const View view = game.Look();
    answer["scene"] = view.scene;
    answer["timeScale"] = Widened(view.timeScale);
    // An ordered_json object keeps its members in a vector, so this reference holds only until
    // another key is added to the answer.
    Answer& nodes = answer["nodes"] = Answer::array();
    for (const Node& node : view.nodes) nodes.push_back(Describe(node));
}

void State(Driver&, Arguments& arguments, Answer& answer) {
    arguments.End();
    const auto& data = DataController::instance;
    // Until a save is loaded, the key is present and null.
    answer["save"] = data && data->IsLoaded() ? Answer::parse(ToJson(data->GetGameData())) : Answer();
    Answer& prefs = answer["prefs"] = Answer::object();
    for (const auto& [key, value] : Prefs().All()) prefs[key] = Describe(value);
}

}  // namespace sizzlyn::Verbs
