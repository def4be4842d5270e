/*
 * Opens the SDK demo in the driven game, leaving the answer untouched.
 */
#include "tools/dev/demo/SdkDemo.h"
#include "tools/dev/drive/Verbs.h"

namespace sizzlyn::Verbs {

void Demo(Driver& game, Arguments& arguments, Answer&) {
    arguments.End();
    OpenSdkDemo(game);
}

}  // namespace sizzlyn::Verbs
