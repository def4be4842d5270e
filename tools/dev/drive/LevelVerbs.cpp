/*
 * Opens a level or a tutorial named by two integers.
 */
#include "tools/dev/drive/Verbs.h"
#include "tools/driver/OpenLevel.h"

namespace sizzlyn::Verbs {
namespace {

LevelId ReadLevel(Arguments& arguments) {
    // Braces evaluate from left to right, so the first integer read is the first part.
    const LevelId level{arguments.Integer(), arguments.Integer()};
    arguments.End();
    return level;
}

}  // namespace

void Level(Driver& game, Arguments& arguments, Answer&) {
    OpenLevel(game, ReadLevel(arguments));
}

void Tutorial(Driver& game, Arguments& arguments, Answer&) {
    OpenTutorial(game, ReadLevel(arguments));
}

}  // namespace sizzlyn::Verbs
