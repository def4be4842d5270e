/*
 * Drafts, loads and stores the tables of one restaurant, its own and one for each level. Draft
 * computes them from a course, while Read and Write go through the same two functions for resource
 * names, so what one writes the other finds.
 */
#include "tools/levels/ChapterTables.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/data/content/ContentTable.h"
#include "platform/storage/Assets.h"
#include "tools/levels/LevelTable.h"
#include "tools/levels/RestaurantTable.h"

namespace sizzlyn {
namespace {

std::string_view FolderOf(int chapter) {
    return IsEventChapter(chapter) ? "Events/" : "";
}

// An ordinary chapter 3 gives "RestaurantsData/res_config_3"; an event chapter has "Events/" in
// front.
std::string RestaurantResource(int chapter) {
    return fmt::format("{}RestaurantsData/res_config_{}", FolderOf(chapter), chapter);
}

std::string LevelResource(LevelId level) {
    return fmt::format("{}LevelsData/{}", FolderOf(level.chapter), level.TableKey());
}

/// A line for each field and for each record in a list, so that a change shows as such.
std::string LaidOut(std::string_view compact) {
    // The ordered variant keeps the fields as they were written; the plain json type would sort
    // them by name.
    const auto record = nlohmann::ordered_json::parse(compact);
    std::vector<std::string> lines;
    for (const auto& [name, value] : record.items()) {
        std::string text = value.dump();
        // Lists of numbers or strings, and empty lists, stay on their field's line. The first
        // element decides for the whole list.
        if (value.is_array() && !value.empty() && value.front().is_object()) {
            std::vector<std::string> rows;
            for (const auto& row : value) rows.push_back(row.dump());
            text = fmt::format("[\n    {}\n  ]", fmt::join(rows, ",\n    "));
        }
        lines.push_back(fmt::format("  \"{}\": {}", name, text));
    }
    return fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n"));
}

template <Record T>
T ReadTable(const std::string& resource) {
    auto table = ContentTable(resource).Parse<T>();
    if (!table) throw std::runtime_error(fmt::format("{} is missing or unusable; run `generate`", resource));
    return std::move(*table);
}

template <Record T>
void WriteTable(const std::string& resource, const T& table) {
    const Files::Path file = Assets::PathOf(fmt::format("content/{}.json", resource));
    if (!Files::Write(file, LaidOut(ToJson(table)))) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

ChapterTables ChapterTables::Draft(const Course& course) {
    ChapterTables tables;
    for (int level = 1; level <= course.plan.levels; ++level) tables.levels.push_back(DraftLevel(course, level));
    // The levels must be complete by now, because the restaurant's table is made from them.
    tables.restaurant = RestaurantTable(course, tables.levels);
    return tables;
}

ChapterTables ChapterTables::Read(int chapter) {
    ChapterTables tables{.restaurant = ReadTable<RestaurantData>(RestaurantResource(chapter))};
    // The restaurant is read first, as its table tells how many levels to look for.
    for (int level = 1; level <= tables.restaurant.LevelCount(); ++level)
        tables.levels.push_back(ReadTable<LevelData>(LevelResource({chapter, level})));
    return tables;
}

// The names come from the ids inside the tables. A throw leaves the files before it written.
void ChapterTables::Write() const {
    WriteTable(RestaurantResource(restaurant.id), restaurant);
    for (const LevelData& level : levels) WriteTable(LevelResource(level.Id()), level);
}

}  // namespace sizzlyn
