// Feeds arbitrary bytes to the save record reader. A damaged file must end as a SaveFormatError
// (the loader then moves it aside); anything else escaping, a crash or a hang is a finding. A
// record that does load must write out and read back to the same record.
#include "persistence/BrakkaSave.h"
#include "persistence/framework/JsonFields.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<Brakka::BrakkaSave> record;
    try {
        record = Tovel::Save::FromJsonText<Brakka::BrakkaSave>(text);
    } catch (const Tovel::Save::SaveFormatError&) {
        return 0;
    }
    if (!record) return 0;
    const std::string written = Tovel::Save::ToJsonText(*record);
    auto again = Tovel::Save::FromJsonText<Brakka::BrakkaSave>(written);
    if (!again || !(*again == *record)) std::abort(); // what we write must read back the same
    if (Tovel::Save::ToJsonText(*again) != written) std::abort();
    return 0;
}
