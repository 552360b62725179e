#include "engines/mask_scaling.h"
#include "formats/stored_size.h"
#include "fuzz/fuzz.h"

namespace lumora::test {

void Fuzz(Input& input) {
    const Size stored = ParseStoredSize(input.ConsumeRandomLengthString(12));
    Require(!stored.IsEmpty(), "a stored size is never empty");
    const Size frame = input.AnySize();
    const Bytes file = input.ConsumeRemainingBytes<uint8_t>();

    for (const Rect& rect : ParseRegionData(file)) {
        RereadScale(stored, frame)(rect);
        HardwareScale(stored, frame, true)(rect);
        MaskScale::Between(ReferenceSize(stored), frame)(rect);
    }

    ByteReader reader(file);
    if (const auto rects = ReadRegionBlock(reader)) ToStandardFrame(*rects, stored);

    constexpr int kHighestLevel = 10;
    for (const LevelRecord& record : ParseLevelRecords(file, kHighestLevel).records) {
        Require(record.level >= 0 && record.level <= kHighestLevel, "levels are in range");
        if (record.rects.empty()) continue;
        Bytes written;
        AppendLevelRecord(written, record.level, record.rects);
        Require(ParseLevelRecords(written, kHighestLevel).records == std::vector{record},
                "what is written is read back");
    }
}

}  // namespace lumora::test
