/*
 * Runs the exported heatmap class through its calls, then leaves one object and one camera working
 * as the process ends. The class calls are made on one object and partly read back through a copy,
 * which shows that the two share their state.
 */
#include "client.h"

namespace {

// Three bytes for each pixel, as the blend needs. Static storage starts out as zeros, so the
// picture is black at first.
unsigned char g_frame[320 * 240 * 3];
unsigned short g_increase[HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT];
int g_grid[HEATMAP_GRID_WIDTH * HEATMAP_GRID_HEIGHT];
CameraGuid g_guid = {"{client}"};

void UseClass() {
    CQmMotionHeatmap heatmap(0);
    CQmMotionHeatmap copy(heatmap);
    copy = heatmap;
    heatmap.ChangeSetting(1, -1, -1, -1, -1, -1);
    heatmap.ReloadHeatmapSetting(0);
    heatmap.AddHeatmapArea(0, 0, 100, 100, 320, 240);
    heatmap.DelHeatmapArea(0, 0, 10, 10, 320, 240);
    heatmap.ClearHeatmapArea();
    heatmap.SetProgressionMode(true);
    heatmap.SetThresholdMode(false);
    heatmap.SetHeatmapThreshold(77);
    heatmap.SetDwellSecond(2);
    heatmap.GenerateHeatmapOnVideo(true, {1, 2, 3, 4});
    CHECK(!heatmap.MotionHeatmap(g_frame, 320, 240, true));
    heatmap.GenerateHeatmap(g_frame, 320, 240);
    heatmap.StopHeatmapProcess(true);
    heatmap.ResetBackground(false);
    heatmap.ResetHeatmap();

    int dwellMs = 0, threshold = 0;
    copy.GetOutputStruct(dwellMs, threshold, g_increase);
    // Both values were set through the other object after the copy was made: 2 seconds come back
    // as 2000 ms, and the threshold as 77.
    CHECK(dwellMs == 2000 && threshold == 77);

    g_grid[0] = 100;
    heatmap.BlendOutputOnImage(g_frame, 320, 240, g_grid, 0, true);
    // Only the first cell of the grid holds a value, 100. In BGR order the first pixel must then
    // have no blue and a red of 94.
    CHECK(g_frame[0] == 0 && g_frame[2] == 94);
}

}  // namespace

// The objects in UseClass are destroyed when it returns, whereas the one placed in static storage
// below never has its destructor run.
void RunClient() {
    UseClass();
    CHECK(SetCamGUID(95, g_guid) == 95);

    // The process ends with these two at work.
    alignas(CQmMotionHeatmap) static unsigned char place[sizeof(CQmMotionHeatmap)];
    (new (place) CQmMotionHeatmap(1))->MotionHeatmap(g_frame, 320, 240, true);
    CHECK(MotionHeatmapOpen(95, 0, 0));
    MotionHeatmap(95, g_frame, 320, 240);
}
