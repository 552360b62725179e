// Hands the host each camera's increase in heat when a local hour has ended.
#include <bit>
#include <utility>
#include <vector>

#include "runtime/app.h"
#include "runtime/locks.h"

namespace lumora {
namespace {

constexpr UINT kTimerPeriodMs = 60'000;

struct Report {
    int dwellMs = 0;
    int threshold = 0;
    std::vector<uint16_t> grid = std::vector<uint16_t>(HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT);
};

/// The start of the local hour in which the moment one hour ago lies.
std::optional<SYSTEMTIME> StartOfEndedHour() {
    constexpr uint64_t kFileTimeHour = 3'600 * 10'000'000ull;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const auto hourAgo = std::bit_cast<FILETIME>(std::bit_cast<uint64_t>(now) - kFileTimeHour);

    SYSTEMTIME universal, local;
    if (!FileTimeToSystemTime(&hourAgo, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) {
        return std::nullopt;
    }
    local.wMinute = local.wSecond = local.wMilliseconds = 0;
    return local;
}

std::optional<Report> TakeReportIfDue(int camera, int hour) {
    auto& open = theApp.heatmap.m_pHeatmap[camera];
    if (!open || std::exchange(open->lastHour, hour).value_or(hour) == hour) return std::nullopt;

    Report report;
    open->heatmap.GetOutputStruct(report.dwellMs, report.threshold, report.grid.data());
    return report;
}

void CALLBACK HeatmapHourTimerProc(HWND, UINT, UINT_PTR, DWORD) {
    const auto hourStart = StartOfEndedHour();
    for (int camera = 0; hourStart && camera < kHeatmapCameraCount; ++camera) {
        const HeatmapCallback callback = theApp.heatmap.m_pfnHeatmapCallback;
        if (!callback) return;

        auto report =
            WithCameraLock(g_csHeatmap, camera, [&] { return TakeReportIfDue(camera, hourStart->wHour); });
        // Outside the lock: a slow host must not hold up the camera's frames.
        if (report) callback(camera, report->dwellMs, report->threshold, report->grid.data(), *hourStart);
    }
}

}  // namespace

void HeatmapFeature::StartHourTimer() {
    m_hourTimer.Start(kTimerPeriodMs, HeatmapHourTimerProc);
}

}  // namespace lumora
