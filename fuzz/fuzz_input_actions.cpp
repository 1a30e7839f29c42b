// The input-action JSON (the action map's interchange format).

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/input/InputActionAsset.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto asset = engine::InputActionAsset::FromJson(fuzz::AsText(data, size), "fuzz.inputactions", &error);
    // Only a silent refusal is a finding: null with a reason is the normal answer to bad text, and
    // an accepted asset is dropped without further checks.
    if (asset == nullptr && error.empty()) {
        fuzz::Fail("a refused action map gives no reason");
    }
    return 0;
}
