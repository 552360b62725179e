/*
 * Sends a camera's motion map to the storage manager as a record stamped with local time. Because
 * an hour of local time occurs twice when the clocks go back, the record also says whether now is
 * the second pass, worked out from the system's time zone rule. The record points at the bitmap's
 * bytes, which must last until the storage manager's call returns.
 */
#include "runtime/motion/motion_map_record.h"

#include <chrono>
#include <cstring>

#include "runtime/app.h"

void* QMSM_COMMAND_ADDEVENTDATA_DATA::Destroy(unsigned) {
    if (ownsData) delete[] data;
    data = nullptr;
    ownsData = 0;
    // Every record of ours lives on the stack, so there is nothing more to free.
    return this;
}

namespace lumora {
namespace {

bool IsDayOfRule(const SYSTEMTIME& today, const SYSTEMTIME& rule) {
    constexpr int kLastWeek = 5;
    if (today.wMonth != rule.wMonth) return false;
    if (rule.wYear != 0) return today.wDay == rule.wDay;
    if (today.wDayOfWeek != rule.wDayOfWeek) return false;
    // Week 5 means the last such weekday of the month: in October the 25th qualifies, as there is
    // no 32nd, but the 24th does not, as there is a 31st.
    if (rule.wDay == kLastWeek)
        return !(std::chrono::year(today.wYear) / today.wMonth / (today.wDay + 7)).ok();
    return (today.wDay - 1) / 7 + 1 == rule.wDay;
}

int SecondOfDay(const SYSTEMTIME& time) {
    return (time.wHour * 60 + time.wMinute) * 60 + time.wSecond;
}

}  // namespace

bool IsRepeatedHourNow() {
    TIME_ZONE_INFORMATION zone = {};
    // The first pass through the hour still counts as daylight time, so it ends here.
    if (GetTimeZoneInformation(&zone) != TIME_ZONE_ID_STANDARD) return false;
    SYSTEMTIME now;
    GetLocalTime(&now);
    // With a change from 3:00 back to 2:00 and a bias of -60, 2:30 has 1800 seconds to go, less
    // than 3600, and is repeated; 3:00 has 0 and is not.
    const int secondsToGo = SecondOfDay(zone.StandardDate) - SecondOfDay(now);
    return IsDayOfRule(now, zone.StandardDate) && secondsToGo > 0 &&
           secondsToGo < std::abs(zone.DaylightBias) * 60;
}

void SendMotionMap(int camera, MotionMapBitmap bitmap) {
    QMSM_COMMAND_ADDEVENTDATA_DATA record(0, kMotionMapCells.width, kMotionMapCells.height);
    record.repeatedHour = IsRepeatedHourNow();
    record.cameraNumber = static_cast<int>(camera + 1u);
    record.dataSize = bitmap.size();
    record.data = bitmap.data();
    SYSTEMTIME now;
    GetLocalTime(&now);
    std::memcpy(record.localTime, &now, sizeof now);
    QmStorageManDll_Execute(g_hStorageMan, &record);
}

}  // namespace lumora
