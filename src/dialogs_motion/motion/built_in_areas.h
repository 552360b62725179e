// The rectangles in which a camera detects motion by itself, as the motion dialog edits them.
#pragma once

#include <array>
#include <vector>

#include "formats/camera_areas.h"

struct IPCVA_Setting;

namespace lumora {

/// A camera's areas of either kind, in the preview's coordinates. Sensitivities count from 1.
class BuiltInAreas {
public:
    struct Shown {
        Rect rect;
        int sensitivity;
    };

    /// Does nothing if the rectangle overlaps an area, or if the camera takes no more.
    virtual void Add(const Rect& rect, int sensitivity) = 0;

    /// Removes every area that the rectangle overlaps.
    virtual void Cut(const Rect& rect) = 0;

    virtual std::vector<Shown> List() const = 0;

protected:
    ~BuiltInAreas() = default;
};

/// Areas that reach the camera through the host, in an IPCVA_Setting record.
class AnalysisAreas final : public BuiltInAreas {
public:
    explicit AnalysisAreas(Size preview = kStandardSize) : m_preview(preview) {}

    /// Takes the host's new areas and its coordinate space out of the record.
    void TakeFrom(IPCVA_Setting& record);

    /// A free slot leaves the record's slot as it is.
    void CopyTo(IPCVA_Setting& record) const;

    /// One area over the whole picture.
    void Reset();

    /// The other camera's areas, brought into this one's coordinate space.
    void CopyFrom(const AnalysisAreas& other);

    void Add(const Rect& rect, int sensitivity) override;
    void Cut(const Rect& rect) override;
    std::vector<Shown> List() const override;

private:
    static constexpr int kFree = -1;

    struct Slot {
        /// The sensitivity, or kFree.
        int id = kFree;
        Rect inCamera;
        Rect inPreview;
    };

    Slot MakeSlot(int id, const Rect& inPreview) const;

    Size m_preview;
    /// Empty if the host has not said.
    Size m_cameraSpace;
    std::array<Slot, 8> m_slots;
};

/// Areas that are read from a REST camera and sent to it.
class RestAreas final : public BuiltInAreas {
public:
    /// `standIns` says that the camera could not be read, and that `areas` are only defaults.
    explicit RestAreas(Size preview = kStandardSize, const LapiMotionAreas& areas = {}, bool standIns = false)
        : m_preview(preview), m_areas(areas), m_standIns(standIns) {}

    /// Null if sending would replace the camera's real areas with defaults that the user has not touched.
    const LapiMotionAreas* ToSend() const { return m_standIns ? nullptr : &m_areas; }

    void CopyFrom(const RestAreas& other);

    void Add(const Rect& rect, int sensitivity) override;
    void Cut(const Rect& rect) override;
    std::vector<Shown> List() const override;

private:
    Size m_preview;
    LapiMotionAreas m_areas;
    bool m_standIns;
};

}  // namespace lumora
