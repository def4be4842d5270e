#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace sizzlyn {

/// The final classes that the headers below a folder declare, so that a test asks for a new one without listing it.
inline std::set<std::string> FinalClassesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream header(entry.path());
        for (std::string line; std::getline(header, line);) {
            std::string keyword, name, specifier;
            std::istringstream(line) >> keyword >> name >> specifier;
            if (keyword == "class" && specifier == "final") names.insert(name);
        }
    }
    return names;
}

}  // namespace sizzlyn
