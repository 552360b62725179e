/*
 * Checks that registering a callback returns the same pointer, and calls the other general exports
 * once.
 */
#include "client.h"

void RunClient() {
    int callback;
    CHECK(VideoProcessAddCallbackFunction(&callback) == &callback);
    VideoProcessSetCameraName(0, "Gate");
    VideoProcessSetParentWindow(nullptr);
    VideoProcessTerminate();
}
