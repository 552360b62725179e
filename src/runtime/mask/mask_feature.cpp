/*
 * Keeps one CameraMask per camera, indexed by camera number, and passes bulk requests on to each
 * of them. Opening or closing a camera updates that one mask. It then returns the callback table
 * by value, so the caller's copy is unaffected by later registrations.
 */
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
    // A null entry means a free slot, so the first one found is filled.
    const auto slot = std::ranges::find(m_pfnMaskCallback, nullptr);
    if (slot != m_pfnMaskCallback.end()) *slot = callback;
    return slot - m_pfnMaskCallback.begin();
}

MaskFeature::Callbacks MaskFeature::Open(int camera) {
    m_cameras[camera].SetOpened(true);
    m_cameras[camera].ScaleMaskRegions();
    return m_pfnMaskCallback;
}

MaskFeature::Callbacks MaskFeature::Close(int camera) {
    m_cameras[camera].SetOpened(false);
    return m_pfnMaskCallback;
}

}  // namespace lumora
