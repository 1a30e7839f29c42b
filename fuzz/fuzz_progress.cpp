// The "Progress" record's JSON text inside the save store.

#include "RecordRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckRecordRoundTrip<game::PlayerProgress>(data, size);
    return 0;
}
