/*
 * Lists the scene settings for the dialog and applies its answer. ListSceneSettings runs under
 * g_csDlgStr and takes g_csApp briefly for the wave path; ApplySceneAnswer runs with g_csApp held
 * by QmData_Answer. An answer is a run of tokens, each followed by its own operands, and is stored
 * as it is read.
 */
#include "formats/stored_size.h"
#include "platform/region.h"
#include "runtime/app.h"
#include "runtime/bridge/branches.h"
#include "runtime/bridge/records.h"
#include "runtime/locks.h"
#include "runtime/region_files.h"

namespace lumora {
namespace {

// Without rectangles not even "RgnIndex" is listed. The rectangles are in the frame size stored
// with them, so they are scaled to the standard frame that AddFrame announces.
void AddExcludedArea(TokenWriter& list, int camera) {
    const auto rects = RegionFile::SceneMask(camera).Read(RegionFile::IfInvalid::Delete).rects;
    if (!rects) return;
    list.Add("RgnIndex", camera);
    list.AddRegionRects(ToStandardFrame(*rects, ReadSceneStoredSize(camera)));
}

bool StoreExcludedArea(int camera, std::span<const Rect> rects, Patience& patience) {
    const RegionFile file = RegionFile::SceneMask(camera);
    const RectList region = Region::FromRects(rects).Rects();
    if (!IsStorable(region)) return file.Delete(patience);
    // The rectangles can be scaled on reading only if their frame size is stored too, so its
    // writing is part of the file's.
    return file.Write(region, patience, [&] { return WriteSceneStoredSize(camera); });
}

/// An answer on another thread may be replacing the text.
std::string CurrentWavePath() {
    // InitDlg already holds g_csDlgStr here, so the order is g_csDlgStr before g_csApp. Taking
    // them the other way round elsewhere could deadlock.
    std::scoped_lock lock(g_csApp);
    return theApp.scene.m_strWavePath;
}

bool StoreWavePath(std::string_view path) {
    // Needs no lock of its own, since QmData_Answer holds g_csApp for the whole answer.
    theApp.scene.m_strWavePath = path;
    return WriteSceneWavePath(theApp.scene.m_strWavePath);
}

}  // namespace

void ListSceneSettings(TokenWriter& list) {
    AddFrame(list);
    for (const int camera : AddCameras(list, [](int c) { return theApp.scene.m_bSceneCamera[c]; })) {
        AddExcludedArea(list, camera);
        AddSettings(list, SceneRecords(), camera, SceneSection(camera));
    }
    list.Add("WavePath", ReadSceneWavePath(CurrentWavePath()));
}

bool ApplySceneAnswer(TokenReader& answer) {
    Patience patience;
    bool saved = true;
    while (const auto key = answer.Next()) {
        if (key == "RgnIndex") {
            const auto camera = answer.Camera();
            // Without a camera the rectangles that follow belong to nobody, so reading ends; what
            // was stored before stays stored.
            if (!camera) break;
            if (const auto rects = answer.RegionRects())
                saved &= StoreExcludedArea(*camera, *rects, patience);
        } else if (key == "WavePath") {
            if (const auto path = answer.Next()) saved &= StoreWavePath(*path);
        } else if (key == "NonStopClose") {
            for (const int camera : answer.CameraList()) SceneChangeDetectionClose(camera);
        } else if (key == "NonStopOpen") {
            for (const int camera : answer.CameraList())
                SceneChangeDetectionOpen(camera, kStandardSize.width, kStandardSize.height);
        } else if (const auto stored = StoreSetting(*key, answer, SceneRecords(), SceneSection)) {
            saved &= stored->saved;
            // Updates the running state along with the file. Only 1 switches the flag on, and a
            // camera out of range has no flag to change.
            if (key == "ApplyFocus") theApp.scene.m_bApplyFocus.Set(stored->camera, stored->value == 1);
            if (key == "ApplyView") theApp.scene.m_bApplyView.Set(stored->camera, stored->value == 1);
        }
    }
    return saved;
}

}  // namespace lumora
