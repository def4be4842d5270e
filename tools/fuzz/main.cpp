// One libFuzzer program for each entry point in FuzzTargets.h, chosen when it is built.
#include <cstddef>
#include <cstdint>

#include "platform/base/Log.h"
#include "tools/fuzz/targets/FuzzTargets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sizzlyn::Log::SetConsoleLevel(sizzlyn::Log::Level::Silent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sizzlyn::FuzzTargets::ALL[SIZZLYN_FUZZ_TARGET].read({reinterpret_cast<const char*>(data), size});
    return 0;
}
