#include "runtime/mask/mask_feature.h"

#include "base/cameras.h"

namespace lumora {

MaskFeature::MaskFeature() {
    for (int camera = 0; camera < kCameraCount; ++camera) m_cameras.emplace_back(camera);
}

void MaskFeature::LoadMaskSettings() {
    for (CameraMask& camera : m_cameras) camera.Load();
}

void MaskFeature::MarkAllChanged() {
    for (CameraMask& camera : m_cameras) camera.MarkChanged();
}

void MaskFeature::ForgetRereadLists() {
    for (CameraMask& camera : m_cameras) camera.ForgetReread();
}

int MaskFeature::AddCallback(MaskStateCallback callback) {
    const auto slot = std::ranges::find(m_pfnMaskCallback, nullptr);
    if (slot != m_pfnMaskCallback.end()) *slot = callback;
    return slot - m_pfnMaskCallback.begin();
}

void MaskFeature::Open(int camera) {
    SetOpened(camera, true);
    m_cameras[camera].ScaleMaskRegions();
}

void MaskFeature::Close(int camera) {
    SetOpened(camera, false);
}

void MaskFeature::SetOpened(int camera, bool opened) {
    m_cameras[camera].SetOpened(opened);
    for (const MaskStateCallback callback : m_pfnMaskCallback) {
        if (callback) callback(camera, opened);
    }
}

}  // namespace lumora
