// The save store's JSON text, as read from the preferences store at start-up.

#include "RecordRoundTrip.h"
#include "Web/PlayerData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckRecordRoundTrip<game::PlayerData>(data, size);
    return 0;
}
