// The motion heat map: where moving objects stay, and for how long. Cameras are numbered 0..95.
//
// Calls may come from any thread. Those that work on a heat map do nothing for a camera that is not open.
// A switch that is passed as an int is tested on its low byte.
#pragma once

#include "api.h"

/// Heat is read out as a grid of this many cells, row by row from the top.
enum { HEATMAP_GRID_WIDTH = 160, HEATMAP_GRID_HEIGHT = 120 };

/// A camera's GUID as text.
struct CameraGuid {
    char text[40];
};
static_assert(sizeof(CameraGuid) == 40);

/// Receives each cell's increase since the last read-out, valid only during the call, and the local start
/// of the hour that has just ended. It must not throw.
typedef void(LUMORA_CALL* HeatmapCallback)(int camera, int dwellMs, int threshold, unsigned short* grid,
                                           _SYSTEMTIME hourStart);

/// Opens a heat map with the camera's stored settings and areas; an open one stays as it is.
/// These two return 0 for a camera out of range, or if there is no memory to open it, else 1.
LUMORA_API int LUMORA_CALL MotionHeatmapOpen(int camera, int ignored1, int ignored2);
LUMORA_API int LUMORA_CALL MotionHeatmapClose(int camera);

/// Feeds a YUY2 frame and, while the heat map is shown on video, blends the heat into it. At most one frame
/// per 100 ms is analysed, in the background: the calls up to and including the next such frame tell whether
/// it held an object.
LUMORA_API char LUMORA_CALL MotionHeatmap(int camera, unsigned char* frame, int width, int height);

/// Writes 1 if the heat map is switched on for the camera, open or not, else 0.
LUMORA_API void LUMORA_CALL MotionHeatmapGetState(int camera, char* on);

/// Forgets all heat and the background.
LUMORA_API void LUMORA_CALL ResetMotionHeatmap(int camera);

/// Ignores frames for 5 seconds and then learns the background anew; `full` is ResetMotionHeatmap instead.
LUMORA_API void LUMORA_CALL ResetBackground(int camera, int full);

/// Pauses or resumes. Frames are ignored for at least 5 seconds from the start of a pause.
LUMORA_API void LUMORA_CALL StopHeatmapProcess(int camera, int pause);

/// Mode 1 colours from blue to red, any other from white to red.
LUMORA_API void LUMORA_CALL SetHeatmapMode(int camera, int mode);

/// The heat that gets the hottest colour, unless the threshold is automatic.
LUMORA_API void LUMORA_CALL SetHeatmapMaxCount(int camera, int count);

/// How long an object must cover a spot before the spot gains heat.
LUMORA_API void LUMORA_CALL SetDwellSecond(int camera, int seconds);

/// Whether MotionHeatmap blends the heat into the frames.
LUMORA_API void LUMORA_CALL GenerateHeatmapOnVideo(int camera, int on);

/// Paints the heat on black into a top-down picture of red, green, blue bytes.
LUMORA_API void LUMORA_CALL GenerateHeatmap(int camera, unsigned char* image, int width, int height);

/// Reads out the dwell time, the threshold in effect and, unless `grid` is null, each cell's increase since
/// the last grid that anyone read, the hourly report included.
LUMORA_API void LUMORA_CALL GetOutputStruct(int camera, int* dwellMs, int* threshold, unsigned short* grid);

/// Blends any grid into a YUY2 picture or, with `rgb`, into one of blue, green, red bytes. The colours
/// follow the grid's own maximum; `threshold` has no effect.
LUMORA_API void LUMORA_CALL BlendOutputOnImage(int camera, unsigned char* image, int width, int height,
                                               int* grid, int threshold, int rgb);

/// Reads the camera's areas and display settings again. Tells whether the settings had changed.
LUMORA_API char LUMORA_CALL ReloadHeatmapSetting(int camera);

/// Names, and creates, the folder of the heat-map files for later opens and reloads. An empty path stands
/// for the data folder. A string object that consists of one pointer to its text may be passed by value.
LUMORA_API void LUMORA_CALL SetHeatmapFilePath(const char* path);

/// Stores the camera's settings under its GUID from now on, not its number. A text that is empty, or holds
/// a slash, backslash, colon, square bracket or control character, is no GUID. Returns `camera`.
LUMORA_API int LUMORA_CALL SetCamGUID(int camera, CameraGuid guid);

/// Sets and returns the function that is called for every open camera within a minute of each full hour,
/// on the thread that loaded the library, provided that it dispatches messages.
LUMORA_API HeatmapCallback LUMORA_CALL HeatmapAddCallbackFunction(HeatmapCallback callback);

/// Declares the cameras whose settings the data bridge hands out. Both return their argument.
LUMORA_API int LUMORA_CALL AddMotionHeatmapCamera(int camera);
LUMORA_API int LUMORA_CALL RemoveMotionHeatmapCamera(int camera);

namespace lumora {
class CHeatmapEngine;
}

/// A heat map with a camera's stored settings and areas, whose members act like the calls above.
/// Its owner makes one call at a time. Copies share the engine.
class LUMORA_CLASS CQmMotionHeatmap {
public:
    explicit CQmMotionHeatmap(int camera);
    CQmMotionHeatmap(const CQmMotionHeatmap& other);
    CQmMotionHeatmap& operator=(const CQmMotionHeatmap& other);
    ~CQmMotionHeatmap();

    /// Without `yuy2` the frame is 8-bit grey.
    bool MotionHeatmap(unsigned char* frame, int width, int height, bool yuy2);

    /// Restarts learning. -1 switches off the minimum duration, or the limits, which are in pixels of a
    /// 320 x 240 picture.
    void ChangeSetting(int blurRadius, int minDurSec, int maxObjH, int maxObjV, int minObjH, int minObjV);
    void SetDwellSecond(int seconds);
    bool ReloadHeatmapSetting(int camera);

    void ResetHeatmap();
    void ResetBackground(bool full);
    void StopHeatmapProcess(bool pause);

    /// Areas, in a frame of the given size, limit what is shown and reported. Without any, everything is.
    void AddHeatmapArea(int x1, int y1, int x2, int y2, int width, int height);
    void DelHeatmapArea(int x1, int y1, int x2, int y2, int width, int height);
    void ClearHeatmapArea();

    void SetProgressionMode(bool fullSpectral);
    void SetHeatmapThreshold(int threshold);
    void SetThresholdMode(bool automatic);
    void GenerateHeatmapOnVideo(bool on, tagRECT ignored);

    void GenerateHeatmap(unsigned char* image, int width, int height);
    void GetOutputStruct(int& dwellMs, int& threshold, unsigned short* grid);
    void BlendOutputOnImage(unsigned char* image, int width, int height, int* grid, int threshold, bool rgb);

private:
    lumora::CHeatmapEngine* m_pEngine;
};
