/*
 * Replaces the library's ClipCursor import with one that records whether bounds were given, then
 * presses the button in each preview and ends the drawing in different ways. A release, a
 * cancelled mode and a right click must each free the cursor.
 */
#include "dialogs/scene_ids.h"
#include "formats/token_list.h"
#include "library/motion_dialog.h"

namespace lumora::test {
namespace {

using Cursor = LibraryTest;

TEST_F(Cursor, IsConfinedToThePreviewOnlyWhileTheUserDraws) {
    // Static, because a lambda without captures is needed for the plain function pointer, and
    // atomic, because the dialog calls it on its own thread.
    static std::atomic<bool> confined;
    const ImportHook clip(
        Library(), "ClipCursor", +[](const RECT* bounds) WINAPI -> BOOL {
            confined = bounds != nullptr;
            return TRUE;
        });
    const struct {
        const char* name;
        int tool;
        UINT ending;
    } cases[] = {
        {kMaskDialog, 0, WM_LBUTTONUP},
        {kMaskDialog, 0, WM_CANCELMODE},
        {kSceneDialog, IDC_SCENE_LAYOUT, WM_LBUTTONUP},
        {kMotionDialog, IDC_MOTION_CUT, WM_LBUTTONUP},
        {kHeatmapDialog, 0, WM_RBUTTONDOWN},
    };
    for (const auto& [name, tool, ending] : cases) {
        DialogDriver dialog(name, "Apply 0 1");
        if (tool) dialog.Click(tool);
        dialog.Mouse(WM_LBUTTONDOWN, {10, 10});
        EXPECT_TRUE(confined) << name;
        dialog.Mouse(ending, {10, 10});
        EXPECT_FALSE(confined) << name;
    }
}

}  // namespace
}  // namespace lumora::test
